// The one command line of the program, the screen renderer and the page's
// module: which lines each reader takes and what they set, each option in both
// of its spellings; what each refuses, with the one line that says why; the
// usage lines and the program's help from the table and the catalogues, in
// Russian (where they have always been in English) and in another language;
// the line's own language, kept when it is refused; and an argument shown
// back without bytes that act on a terminal.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "shell/CommandLine.h"
#include "texts/Texts.h"

namespace mishen::test {
namespace {

std::string joined(const std::vector<std::string_view>& arguments) {
    std::string line;
    for (const std::string_view a : arguments) line += "[" + std::string(a) + "]";
    return line;
}

// Every field of what a line sets, so that a case shows all it differs in.
std::string shown(const CommandLineOptions& o) {
    const ProblemOptions& p = o.problem;
    const Problem& problem = p.choice.problem;
    std::ostringstream out;
    out << "help " << o.help << ", version " << o.version << ", fullscreen " << o.fullscreen
        << ", whole factors " << o.wholeFactorsOnly << ", problem " << problem.height << "/"
        << problem.distance << "/" << problem.shellSpeed << "/" << problem.gravityTenths << " variant "
        << p.choice.variant << " given " << p.choicesGiven << ", answers " << p.answers << " "
        << p.answersFirst << "-" << p.answersLast << " csv " << p.csv << ", learners file '" << p.learnersFile
        << "' given " << p.learnersFilesGiven << ", learners";
    for (const std::string& id : p.learners) out << " [" << id << "]";
    out << ", language '" << o.language << "' given " << o.languagesGiven;
    out << ", at " << o.momentSeconds << ", positional";
    for (const std::string& a : o.positional) out << " " << a;
    return out.str();
}

constexpr Problem variant7{3090, 4710, 255, 98};

TEST(CommandLine, EachLineSetsItsOptionsOrIsRefusedWhole) {
    struct Case {
        std::vector<std::string_view> arguments;
        bool valid;
        bool help, version, fullscreen, wholeFactorsOnly;
    };
    const std::vector<Case> cases = {
        {{}, true, false, false, false, false},
        {{"--help"}, true, true, false, false, false},
        {{"--version"}, true, false, true, false, false},
        {{"--fullscreen", "--scale=integer"}, true, false, false, true, true},
        {{"--scale=integer", "--scale=fill"}, true, false, false, false, false},
        {{"--help", "--version"}, true, true, true, false, false},
        // The value as the next argument, as every option with a value takes it.
        {{"--scale", "integer", "--help"}, true, true, false, false, true},
        {{"--scale", "integer", "--scale", "fill"}, true, false, false, false, false},
        // Refused: nothing is set, wherever the unknown argument stands.
        {{"--help", "extra"}, false, false, false, false, false},
        {{"extra", "--help"}, false, false, false, false, false},
        {{"--scale=sideways"}, false, false, false, false, false},
        {{"--scale", "sideways"}, false, false, false, false, false},
        {{"--scale"}, false, false, false, false, false},
        {{"--scale="}, false, false, false, false, false},
        {{"--help=yes"}, false, false, false, false, false},
        {{"--fullscreen="}, false, false, false, false, false},
        {{"-h"}, false, false, false, false, false},
        {{""}, false, false, false, false, false},
        {{"--Help"}, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        const std::string line = joined(c.arguments);
        const ParsedCommandLine parsed = parseCommandLine(Reader::program, c.arguments);
        EXPECT_EQ(parsed.valid(), c.valid) << line;
        EXPECT_EQ(parsed.error.empty(), c.valid) << line;
        EXPECT_EQ(parsed.options.help, c.help) << line;
        EXPECT_EQ(parsed.options.version, c.version) << line;
        EXPECT_EQ(parsed.options.fullscreen, c.fullscreen) << line;
        EXPECT_EQ(parsed.options.wholeFactorsOnly, c.wholeFactorsOnly) << line;
    }
}

TEST(CommandLine, EveryOptionTakesBothSpellingsForEachReaderThatTakesIt) {
    const auto variant = [](ProblemChoice choice) {
        CommandLineOptions o;
        o.problem.choice = choice;
        o.problem.choicesGiven = 1;
        return o;
    };
    const auto answers = [](int first, int last, bool csv) {
        CommandLineOptions o;
        o.problem.answers = true;
        o.problem.answersFirst = first;
        o.problem.answersLast = last;
        o.problem.csv = csv;
        return o;
    };
    const auto learners = [](std::string file, std::vector<std::string> ids, bool csv) {
        CommandLineOptions o;
        o.problem.learnersFile = std::move(file);
        o.problem.learnersFilesGiven = o.problem.learnersFile.empty() ? 0 : 1;
        o.problem.learners = std::move(ids);
        o.problem.csv = csv;
        return o;
    };
    const auto rendering = [](std::vector<std::string> positional, double at, ProblemChoice choice,
                              int choicesGiven) {
        CommandLineOptions o;
        o.positional = std::move(positional);
        o.momentSeconds = at;
        o.problem.choice = choice;
        o.problem.choicesGiven = choicesGiven;
        return o;
    };
    const auto language = [](std::string code, std::vector<std::string> positional) {
        CommandLineOptions o;
        o.language = std::move(code);
        o.languagesGiven = 1;
        o.positional = std::move(positional);
        return o;
    };
    const ProblemChoice lesson;
    const ProblemChoice own{{2000, 3000, 250, 98}, 0};
    const ProblemChoice ownOnTheMoon{{2000, 3000, 250, 16}, 0};
    CommandLineOptions whole;
    whole.wholeFactorsOnly = true;
    CommandLineOptions help;
    help.help = true;
    struct Case {
        Reader reader;
        std::vector<std::string_view> arguments;
        CommandLineOptions sets;
    };
    const std::vector<Case> cases = {
        {Reader::program, {"--scale=integer"}, whole},
        {Reader::program, {"--scale", "integer"}, whole},
        {Reader::program, {"--variant=7"}, variant({variant7, 7})},
        {Reader::program, {"--variant", "7"}, variant({variant7, 7})},
        {Reader::program, {"--problem=h=2000,L=3000,v0=250"}, variant(own)},
        {Reader::program, {"--problem", "h=2000,L=3000,v0=250,g=1.6"}, variant(ownOnTheMoon)},
        {Reader::program, {"--answers=1-30", "--csv"}, answers(1, 30, true)},
        {Reader::program, {"--csv", "--answers", "999"}, answers(999, 999, true)},
        {Reader::program, {"--learners", "7b.txt"}, learners("7b.txt", {}, false)},
        {Reader::program, {"--csv", "--learners=-"}, learners("-", {}, true)},
        // Ids as given, in their order, again for more; with a file its own come first.
        {Reader::program,
         {"--learner", "ivanova", "--learner=Петров Пётр", "--csv"},
         learners("", {"ivanova", "Петров Пётр"}, true)},
        {Reader::program, {"--learner", "--csv"}, learners("", {"--csv"}, false)},
        {Reader::program, {"--learner", "b", "--learners", "7b.txt"}, learners("7b.txt", {"b"}, false)},
        // Any code is taken as given: the language's choice says what one without a catalogue shows.
        {Reader::program, {"--lang=kk"}, language("kk", {})},
        {Reader::program, {"--lang", "de"}, language("de", {})},
        {Reader::renderer, {"menu", "--lang", "uk", "m.png"}, language("uk", {"menu", "m.png"})},
        {Reader::renderer, {"--lang=be", "menu", "m.png"}, language("be", {"menu", "m.png"})},
        {Reader::renderer, {"menu", "m.png"}, rendering({"menu", "m.png"}, 24, lesson, 0)},
        {Reader::renderer, {"demo", "d.png", "--at", "5.5"}, rendering({"demo", "d.png"}, 5.5, lesson, 0)},
        {Reader::renderer, {"--at=0", "demo", "d.png"}, rendering({"demo", "d.png"}, 0, lesson, 0)},
        {Reader::renderer,
         {"demo", "--at", "3599.5", "d.png"},
         rendering({"demo", "d.png"}, 3599.5, lesson, 0)},
        {Reader::renderer,
         {"full", "-f.png", "--variant", "7"},
         rendering({"full", "-f.png"}, 24, {variant7, 7}, 1)},
        {Reader::renderer,
         {"full", "f.png", "--variant=7"},
         rendering({"full", "f.png"}, 24, {variant7, 7}, 1)},
        {Reader::renderer,
         {"solution", "s.png", "--problem", "h=2000,L=3000,v0=250"},
         rendering({"solution", "s.png"}, 24, own, 1)},
        {Reader::renderer,
         {"solution", "s.png", "--problem=h=2000,L=3000,v0=250"},
         rendering({"solution", "s.png"}, 24, own, 1)},
        // A line that asks for the usage needs no screen.
        {Reader::renderer, {"--help"}, help},
    };
    for (const Case& c : cases) {
        const ParsedCommandLine parsed = parseCommandLine(c.reader, c.arguments);
        EXPECT_TRUE(parsed.valid()) << joined(c.arguments) << ": " << parsed.error;
        EXPECT_EQ(shown(parsed.options), shown(c.sets)) << joined(c.arguments);
    }
}

TEST(CommandLine, ARefusedLineSetsNothingAndSaysWhyInOneLine) {
    struct Case {
        Reader reader;
        std::vector<std::string_view> arguments;
        Refusal refusal;
        std::string_view error;
    };
    const std::vector<Case> cases = {
        // Unknown, and the first refused argument is the one named.
        {Reader::program,
         {"--fullscreen", "--bogus", "also"},
         Refusal::unknownArgument,
         "unknown argument '--bogus'"},
        {Reader::program, {"extra", "--variant", "0"}, Refusal::unknownArgument, "unknown argument 'extra'"},
        {Reader::program,
         {"--variant", "0", "extra"},
         Refusal::refusedValue,
         "--variant: variant 0: the variant must be 1 to 999"},
        {Reader::program, {"--"}, Refusal::unknownArgument, "unknown argument '--'"},
        // Another reader's option is unknown to this one.
        {Reader::program, {"--at", "5"}, Refusal::unknownArgument, "unknown argument '--at'"},
        {Reader::program, {"--at=5"}, Refusal::unknownArgument, "unknown argument '--at=5'"},
        {Reader::renderer, {"menu", "m.png", "--csv"}, Refusal::unknownArgument, "unknown argument '--csv'"},
        {Reader::renderer,
         {"menu", "m.png", "--answers", "1-3"},
         Refusal::unknownArgument,
         "unknown argument '--answers'"},
        {Reader::renderer,
         {"menu", "m.png", "--fullscreen"},
         Refusal::unknownArgument,
         "unknown argument '--fullscreen'"},
        {Reader::renderer,
         {"menu", "m.png", "--version"},
         Refusal::unknownArgument,
         "unknown argument '--version'"},
        // Positional arguments: none for the program, SCREEN OUT.png for the renderer.
        {Reader::program, {"menu"}, Refusal::unknownArgument, "unknown argument 'menu'"},
        {Reader::renderer, {"menu", "m.png", "n.png"}, Refusal::unknownArgument, "unknown argument 'n.png'"},
        {Reader::renderer, {}, Refusal::missingArgument, "SCREEN is missing"},
        {Reader::renderer, {"menu", "--variant", "7"}, Refusal::missingArgument, "OUT.png is missing"},
        // Misplaced: an option without a value given one, a value missing at
        // the end, or the next option taken as the value.
        {Reader::program, {"--help=yes"}, Refusal::unknownArgument, "unknown argument '--help=yes'"},
        {Reader::program, {"--csv=", "--answers=1"}, Refusal::unknownArgument, "unknown argument '--csv='"},
        {Reader::program, {"--scale"}, Refusal::unknownArgument, "unknown argument '--scale'"},
        {Reader::program,
         {"--variant"},
         Refusal::refusedValue,
         "--variant: '': the variant must be a whole number from 1 to 999"},
        {Reader::program,
         {"--variant", "--fullscreen"},
         Refusal::refusedValue,
         "--variant: '--fullscreen': the variant must be a whole number from 1 to 999"},
        {Reader::renderer,
         {"demo", "d.png", "--at"},
         Refusal::refusedValue,
         "--at: '': the moment must be a number of seconds, at least 0 and under 3600"},
        // Out of range, or a word the option does not know (shown as typed).
        {Reader::program,
         {"--scale", "sideways"},
         Refusal::unknownArgument,
         "unknown argument '--scale sideways'"},
        {Reader::program,
         {"--scale=sideways"},
         Refusal::unknownArgument,
         "unknown argument '--scale=sideways'"},
        {Reader::program,
         {"--answers", "1-1000"},
         Refusal::refusedValue,
         "--answers: '1-1000': variants must be FIRST-LAST, from 1 to 999, the first not after the last"},
        {Reader::renderer,
         {"demo", "d.png", "--at", "3600"},
         Refusal::refusedValue,
         "--at: '3600': the moment must be a number of seconds, at least 0 and under 3600"},
        {Reader::renderer,
         {"demo", "d.png", "--at=-1"},
         Refusal::refusedValue,
         "--at: '-1': the moment must be a number of seconds, at least 0 and under 3600"},
        {Reader::renderer,
         {"demo", "d.png", "--at", "5s"},
         Refusal::refusedValue,
         "--at: '5s': the moment must be a number of seconds, at least 0 and under 3600"},
        {Reader::renderer,
         {"menu", "m.png", "--variant", "1000"},
         Refusal::refusedValue,
         "--variant: variant 1000: the variant must be 1 to 999"},
        {Reader::renderer,
         {"menu", "m.png", "--problem", "h=50,L=3000,v0=250"},
         Refusal::refusedValue,
         "--problem: h=50: h must be 100 to 9990 m"},
        // What does not go together, whatever else the line asks for.
        {Reader::program, {"--csv"}, Refusal::notTogether, "--csv goes with --answers"},
        {Reader::program, {"--help", "--csv"}, Refusal::notTogether, "--csv goes with --answers"},
        {Reader::program,
         {"--variant", "3", "--problem", "h=2000,L=3000,v0=250"},
         Refusal::notTogether,
         "give one of --problem and --variant, once"},
        {Reader::program,
         {"--variant=3", "--variant=4"},
         Refusal::notTogether,
         "give one of --problem and --variant, once"},
        {Reader::program,
         {"--answers", "1-3", "--variant", "3"},
         Refusal::notTogether,
         "--answers prints the variants' answers: it takes no --problem or --variant"},
        {Reader::program,
         {"--problem=h=2000,L=3000,v0=250", "--csv", "--answers=1"},
         Refusal::notTogether,
         "--answers prints the variants' answers: it takes no --problem or --variant"},
        {Reader::renderer,
         {"menu", "m.png", "--problem", "h=2000,L=3000,v0=250", "--variant", "3"},
         Refusal::notTogether,
         "give one of --problem and --variant, once"},
        {Reader::renderer,
         {"menu", "m.png", "--variant", "7", "--variant", "8"},
         Refusal::notTogether,
         "give one of --problem and --variant, once"},
        {Reader::program, {"--learners"}, Refusal::refusedValue, "--learners: the file's name is empty"},
        {Reader::program, {"--learner="}, Refusal::refusedValue, "--learner: the learner's id is empty"},
        {Reader::renderer,
         {"menu", "m.png", "--learner", "a"},
         Refusal::unknownArgument,
         "unknown argument '--learner'"},
        {Reader::program,
         {"--learners", "7b.txt", "--answers", "1-3"},
         Refusal::notTogether,
         "--learners and --learner choose the variants by the learners' ids: they take no --answers"},
        {Reader::program,
         {"--learner", "a", "--variant", "3"},
         Refusal::notTogether,
         "--learners and --learner print the learners' answers: they take no --problem or --variant"},
        {Reader::program,
         {"--learners", "a.txt", "--learners", "b.txt"},
         Refusal::notTogether,
         "--learners is given twice"},
        {Reader::program, {"--lang"}, Refusal::refusedValue, "--lang: the language's code is empty"},
        {Reader::renderer,
         {"menu", "m.png", "--lang="},
         Refusal::refusedValue,
         "--lang: the language's code is empty"},
        {Reader::program, {"--lang", "en", "--lang=uk"}, Refusal::notTogether, "--lang is given twice"},
        // A second answer sheet would silently win over the first.
        {Reader::program,
         {"--answers", "1-2", "--answers", "3-4"},
         Refusal::notTogether,
         "--answers is given twice"},
    };
    for (const Case& c : cases) {
        const std::string line = joined(c.arguments);
        const ParsedCommandLine parsed = parseCommandLine(c.reader, c.arguments);
        EXPECT_EQ(parsed.refusal, c.refusal) << line;
        EXPECT_EQ(parsed.error, c.error) << line;
        EXPECT_EQ(shown(parsed.options), shown({})) << line;
    }
}

TEST(CommandLine, UsageLinesComeFromTheTable) {
    EXPECT_EQ(usageLine(),
              "usage: mishen [--fullscreen] [--scale=integer] [--lang ru|en|uk|be|kk] [--help] [--version] "
              "[--settings] "
              "[--variant N | --problem h=…,L=…,v0=…[,g=…]]\n"
              "       mishen --answers FIRST-LAST | --learners FILE | --learner ID [--csv]");
    EXPECT_EQ(
        usageLine(Reader::renderer),
        "usage: mishen_render SCREEN OUT.png [--lang ru|en|uk|be|kk] [--at SECONDS] [--variant N | --problem "
        "h=…,L=…,v0=…[,g=…]]\n"
        "       mishen_render --help");
}

TEST(CommandLine, HelpListsTheProgramsOptionsThoseThatOnlyPrintLast) {
    EXPECT_EQ(optionsHelp(),
              "  --fullscreen       start in desktop full screen\n"
              "  --scale=integer    scale the picture by whole numbers only, with black\n"
              "                     borders (by default it fills the window, sharply)\n"
              "  --lang CODE        the lesson's language: ru, en, uk, be or kk (by default the\n"
              "                     system's language, Russian when it is none of these)\n"
              "  --variant N        the screens show variant N (1 to 999) of the problem\n"
              "  --problem h=2000,L=3000,v0=250[,g=9.8]\n"
              "                     the screens show this problem: h and L in m (100 to 9990),\n"
              "                     v0 in m/s (10 to 990), g in m/s^2 (1.0 to 25.0, 9.8 if left out)\n"
              "  --answers 1-30     print the answer sheet of variants 1 to 30 and exit\n"
              "  --learners FILE    print the answer sheet of the learners listed in FILE, one id\n"
              "                     a line, each with the variant the id gives, and exit\n"
              "  --learner ID       the same for the learner with this id (again for more)\n"
              "  --csv              with --answers or --learners: as CSV\n"
              "  --help             show this help and exit\n"
              "  --version          show the version and exit\n"
              "  --settings         show the settings in force and where each comes\n"
              "                     from, and exit\n");
}

// What the user typed is shown in every refusal as the terminal can take it.
TEST(CommandLine, UnknownArgumentIsShownWithControlCharactersEscaped) {
    EXPECT_EQ(parseCommandLine(Reader::program, {"\x1b]0;title\x07"}).error,
              "unknown argument '\\x1b]0;title\\x07'");
    EXPECT_EQ(parseCommandLine(Reader::program, {"--scale", "\x1b[2J"}).error,
              "unknown argument '--scale \\x1b[2J'");
    EXPECT_EQ(parseCommandLine(Reader::program, {"--variant", "7\n8"}).error,
              "--variant: '7\\x0a8': the variant must be a whole number from 1 to 999");
    EXPECT_EQ(parseCommandLine(Reader::renderer, {"demo", "d.png", "--at=\x9b"}).error,
              "--at: '\\x9b': the moment must be a number of seconds, at least 0 and under 3600");
}

// The lesson's own language prints --help in English, as it always has.
TEST(CommandLine, ProgramHelpInRussianIsTheEnglishItHasAlwaysBeen) {
    EXPECT_EQ(programHelp(),
              usageLine() +
                  "\n"
                  "\n"
                  "A school physics lesson: shooting from a stationary gun at a target\n"
                  "falling with acceleration. 640 x 480 pixels, 16 colours.\n"
                  "\n"
                  "Keys:\n"
                  "  Up, Down (keypad 8, 2)  move the arrow in the menus; aim the gun\n"
                  "  Enter                   choose; leave a problem screen; fire\n"
                  "  Esc                     leave the demonstration\n"
                  "  F3                      in the demonstration: the problem's own scale and back\n"
                  "  Shift+Up, Shift+Down    there, aim by a tenth of a degree\n"
                  "  Left, Right             there, the shell's speed V0 by 5 m/s (Shift: 1 m/s)\n"
                  "  digits, Enter           there, type an angle; Enter sets it, the next fires\n"
                  "  F2 (in the main menu)   the data screen: the problem's h, L, V0 and g\n"
                  "\n"
                  "Classroom keys (anywhere; they never reach the lesson):\n"
                  "  Space, Pause            pause and resume; while paused other keys are dropped\n"
                  "  . (keypad Del)          while paused: one step of the lesson (1/60 s), paused again\n"
                  "  - (keypad -)            slow motion: half the speed, down to 1/8\n"
                  "  + or = (keypad +)       twice the speed, up to 8 times\n"
                  "  F11, Alt+Enter          full screen on and off\n"
                  "  F12, Print Screen       save the picture as a PNG in the pictures folder\n"
                  "                          (XDG_PICTURES_DIR, else ~/Pictures, else the home folder)\n"
                  "  F1                      every key, over the picture, until any key or a touch\n"
                  "A plate beside the picture (or over its corner) shows a pause or a speed.\n"
                  "After a click or a touch in the window its keys are shown beside the\n"
                  "picture, for a mouse, a touch screen or a whiteboard: Up, Down, Enter,\n"
                  "Esc, F3 (Масштаб), F2 (Задача), F4 (Проверка), Пауза, Шаг, Медленнее,\n"
                  "Быстрее, Во весь экран, Снимок and Клавиши (F1). The settings (see\n"
                  "--settings and the manual page) can show them from the start.\n"
                  "\n"
                  "Options:\n" +
                  optionsHelp() +
                  "Every option with a value takes it as --name=value or as --name value.\n"
                  "\n"
                  "Closing the window ends the program.\n");
}

// The help, the usage and the refusals in another language, back in Russian
// at the end whatever fails.
class CommandLineInLanguage : public ::testing::Test {
protected:
    void TearDown() override { setLanguage(0); }
    static void use(std::string_view code) { setLanguage(findLanguage(code).value()); }
};

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

// --lang uk --help: every part in Ukrainian, the keys' and the options'
// descriptions in their columns (26 and 21 characters in, whatever the
// bytes), the second usage line under the name after «використання: » (14
// characters), the on-screen keys by the labels the Ukrainian lesson shows.
TEST_F(CommandLineInLanguage, HelpInUkrainian) {
    use("uk");
    const std::vector<std::string> help = lines(programHelp());
    ASSERT_GT(help.size(), 50u);
    EXPECT_EQ(help[0].substr(0, std::string_view("використання: mishen [--fullscreen] ").size()),
              "використання: mishen [--fullscreen] ");
    EXPECT_EQ(help[1], "              mishen --answers FIRST-LAST | --learners FILE | --learner ID [--csv]");
    EXPECT_EQ(help[3], "Шкільний урок фізики: стрільба з нерухомої гармати по мішені,");
    const std::vector<std::string> keys = {
        "Клавіші:",
        "  Вгору, Вниз (8, 2)      стрілка в меню; наведення гармати",
        "  Enter                   вибір; вихід з екрана задачі; постріл",
    };
    EXPECT_EQ(std::vector<std::string>(help.begin() + 6, help.begin() + 9), keys);
    const std::vector<std::string> snapshot = {
        "  F12, Print Screen       зберегти зображення як PNG у теці зображень",
        "                          (XDG_PICTURES_DIR, інакше ~/Pictures, інакше домашня тека)",
    };
    EXPECT_EQ(std::vector<std::string>(help.begin() + 22, help.begin() + 24), snapshot);
    EXPECT_EQ(help[28], "Enter, Esc, F3 (Масштаб), F2 (Задача), F4 (Перевірка), Пауза, Крок,");
    EXPECT_EQ(help[29], "Повільніше, Швидше, На весь екран, Знімок і Клавіші (F1). Налаштування");
    const std::vector<std::string> options = {
        "Параметри:",
        "  --fullscreen       почати на весь екран",
        "  --scale=integer    збільшувати зображення лише в ціле число разів, з чорними",
        "                     полями (типово воно чітко заповнює вікно)",
    };
    EXPECT_EQ(std::vector<std::string>(help.begin() + 32, help.begin() + 36), options);
    EXPECT_EQ(help.back(), "Закриття вікна завершує програму.");
}

// «қолданылуы: » is 12 characters in 22 bytes: the renderer's second line
// stands under its name by the characters.
TEST_F(CommandLineInLanguage, UsageLinesStandUnderTheNameInCharacters) {
    use("kk");
    EXPECT_EQ(
        lines(usageLine(Reader::renderer)),
        (std::vector<std::string>{"қолданылуы: mishen_render SCREEN OUT.png [--lang ru|en|uk|be|kk] [--at "
                                  "SECONDS] [--variant N | --problem h=…,L=…,v0=…[,g=…]]",
                                  "            mishen_render --help"}));
}

TEST_F(CommandLineInLanguage, ARefusalIsWordedInTheCurrentLanguage) {
    use("uk");
    struct Case {
        Reader reader;
        std::vector<std::string_view> arguments;
        std::string_view error;
    };
    const std::vector<Case> cases = {
        {Reader::program, {"--bogus"}, "невідомий аргумент '--bogus'"},
        {Reader::program, {"--scale", "sideways"}, "невідомий аргумент '--scale sideways'"},
        {Reader::program, {"--csv"}, "--csv задається разом з --answers"},
        {Reader::program, {"--answers=1", "--answers=2"}, "--answers задано двічі"},
        {Reader::program, {"--lang", "en", "--lang", "kk"}, "--lang задано двічі"},
        {Reader::program, {"--learner="}, "--learner: id учня порожній"},
        {Reader::program,
         {"--learner", "a", "--variant", "3"},
         "--learners і --learner друкують відповіді учнів: --problem і --variant з ними не задаються"},
        {Reader::renderer, {"menu"}, "бракує OUT.png"},
        {Reader::renderer,
         {"demo", "d.png", "--at", "5s"},
         "--at: '5s': момент має бути числом секунд, не менше 0 і менше 3600"},
        {Reader::renderer,
         {"demo", "d.png", "--problem", "h=50,L=3000,v0=250"},
         "--problem: h=50: h має бути від 100 до 9990 м"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(parseCommandLine(c.reader, c.arguments).error, c.error) << joined(c.arguments);
}

// The language the line asks for is known wherever --lang stands, also on a
// refused line (read on past the refusal), and only where the reader takes
// it as the option: as another option's value it is no language.
TEST(CommandLine, TheLinesLanguageIsKeptEvenWhenItIsRefused) {
    struct Case {
        std::vector<std::string_view> arguments;
        bool valid;
        std::string_view language;
    };
    const std::vector<Case> cases = {
        {{"--help", "--lang", "uk"}, true, "uk"},
        {{"--lang=kk", "--answers", "1-3"}, true, "kk"},
        {{"--bogus", "--lang", "be"}, false, "be"},
        {{"--csv", "--lang=en"}, false, "en"},
        {{"--variant", "0", "--lang", "uk"}, false, "uk"},
        {{"--learner", "--lang", "uk"}, false, ""},  // the id "--lang", then "uk" unknown
        {{"--lang", "en", "--lang", "uk"}, false, ""},
        {{"--lang="}, false, ""},
        {{"--help"}, true, ""},
    };
    for (const Case& c : cases) {
        const ParsedCommandLine parsed = parseCommandLine(Reader::program, c.arguments);
        EXPECT_EQ(parsed.valid(), c.valid) << joined(c.arguments);
        EXPECT_EQ(parsed.language, c.language) << joined(c.arguments);
    }
}

}  // namespace
}  // namespace mishen::test
