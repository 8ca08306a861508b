// The catalogues' converter run on small catalogues, good and bad: a text
// becomes the font's codes, and a character without a glyph, a message
// missing from a language or not the lesson's, an unnamed or malformed entry
// stop it with the file, the line and the message's name. Then the lesson's own
// texts as the program takes them.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "display/Cp866.h"
#include "texts/Catalogue.h"
#include "texts/Texts.h"

namespace mishen {
namespace {

// What a command left behind: its exit code, or -1 when it could not be started or did not exit by
// itself, and everything it printed on both output streams.
struct Outcome {
    int status = -1;
    std::string output;
};

// Single quotes keep the shell from splitting a path at its spaces or expanding anything in it.
// The text must hold no single quote of its own, since that would end the quoting.
std::string quoted(const std::string& s) { return "'" + s + "'"; }

// Runs the command through the shell and collects its output until the pipe closes. The converter
// reports its failures on standard error, which popen does not read, so that stream is joined to
// standard output.
Outcome run(const std::string& command) {
    Outcome result;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (pipe == nullptr) return result;
    // A line longer than the buffer comes in several pieces, and appending them joins it again.
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) result.output += buffer;
    // pclose waits for the command and gives a wait status, not an exit code. A command ended by a
    // signal becomes -1, so a crash cannot pass for the converter's own status 1.
    const int status = pclose(pipe);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

// A work folder named after the running test, emptied at each call so that no file of an earlier
// run or case can satisfy a check. A second call in the same test gives the same path and wipes
// what the first one held. It works only inside a test, where there is a current test to ask for
// its name.
std::string folder() {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::string path = std::string(MISHEN_TEST_WORK_DIR) + "/" + test->name();
    run("rm -rf " + quoted(path) + " && mkdir -p " + quoted(path));
    return path;
}

// A catalogue to be written into the work folder. The converter takes the language's code from the
// name without its extension, so ru.po becomes "ru".
struct PoFile {
    std::string name;  // ru.po
    std::string text;
};

// The converter over the files (the first names the messages), with the real
// glyph table; `options` come before the catalogues (--page).
Outcome convert(const std::string& dir, const std::vector<PoFile>& files, const std::string& options = "") {
    // The arguments stand in the order the converter reads them: glyph table, header, source,
    // options, catalogues. The header goes into a texts folder that does not exist yet, as the
    // converter creates the folders it writes to. The options are several words, so they are added
    // unquoted and must bring their own leading space.
    std::string command = quoted(MISHEN_CATALOGUE_TOOL) + " " +
                          quoted(std::string(MISHEN_SOURCE_DIR) + "/src/display/ExtraGlyphs.txt") + " " +
                          quoted(dir + "/texts/Messages.h") + " " + quoted(dir + "/Catalogue.cpp") + options;
    for (const PoFile& file : files) {
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // before the converter opens it.
        std::ofstream(dir + "/" + file.name) << file.text;
        command += " " + quoted(dir + "/" + file.name);
    }
    return run(command);
}

std::string readFile(const std::string& path) {
    std::ifstream in(path);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

const std::string header = "msgid \"\"\nmsgstr \"\"\n\"Language: xx\\n\"\n\n";

std::string entry(const std::string& name, const std::string& text) {
    return "msgctxt \"" + name + "\"\nmsgid \"" + text + "\"\nmsgstr \"" + text + "\"\n\n";
}

TEST(CatalogueConversion, WritesEachTextInTheFontsCodesAndInUtf8) {
    const std::string dir = folder();
    // The second catalogue lists its messages in the reverse order, continues a string on the next
    // line and has a comment before an entry; its tables must still follow the order of the first.
    const Outcome result =
        convert(dir, {{"ru.po", header + entry("menuTitle", "Меню →") + entry("unitNote", "ё \\\"м\\\"")},
                      // Є is code page 866's own; Ґ and і are the table's first and fourth.
                      {"uk.po", header + "msgctxt \"unitNote\"\nmsgid \"x\"\nmsgstr \"\"\n\"Єі\"\n\n" +
                                    "#, c-format\nmsgctxt \"menuTitle\"\nmsgid \"Меню\"\nmsgstr \"Ґ\"\n"}});
    ASSERT_EQ(result.status, 0) << result.output;
    const std::string messages = readFile(dir + "/texts/Messages.h");
    EXPECT_LT(messages.find("    menuTitle,\n    unitNote,\n"), std::string::npos) << messages;
    const std::string source = readFile(dir + "/Catalogue.cpp");
    // М е н ю, a space, the arrow (0x1A); ё, a space, quotes around м.
    EXPECT_NE(source.find("{\"\\214\\245\\255\\356 \\032\", 6},  // menuTitle"), std::string::npos) << source;
    EXPECT_NE(source.find("{\"\\361 \\042\\254\\042\", 5},  // unitNote"), std::string::npos) << source;
    // A letter from the extra table takes two bytes, the lead 0x7F and then 0x80 plus its place: Ґ
    // at place 0 is \177\200, and і at place 3 is \177\203. That is why Єі, below, has length 3.
    EXPECT_NE(source.find("{\"\\177\\200\", 2},  // menuTitle"), std::string::npos) << source;
    EXPECT_NE(source.find("{\"\\362\\177\\203\", 3},  // unitNote"), std::string::npos) << source;
    // The length counts UTF-8 bytes, not characters: four letters of two bytes, a space and an
    // arrow of three make 12.
    EXPECT_NE(source.find("{\"Меню →\", 12},"), std::string::npos) << source;
    EXPECT_NE(source.find("{\"ru\", ruScreen, ruPlain},\n    {\"uk\", ukScreen, ukPlain},"),
              std::string::npos);
}

TEST(CatalogueConversion, TakesAByteOrderMarkAndWindowsLineEnds) {
    const std::string dir = folder();
    // Left in place, the mark would become part of the first keyword, and a carriage return would
    // stand after the closing quote, so that the string would be refused as not quoted.
    const Outcome result = convert(dir, {{"ru.po",
                                          "\xEF\xBB\xBFmsgid \"\"\r\nmsgstr \"\"\r\n\r\n"
                                          "msgctxt \"menuTitle\"\r\nmsgid \"Меню\"\r\nmsgstr \"Меню\"\r\n"}});
    ASSERT_EQ(result.status, 0) << result.output;
    EXPECT_NE(readFile(dir + "/Catalogue.cpp").find("{\"\\214\\245\\255\\356\", 4},  // menuTitle"),
              std::string::npos);
}

TEST(CatalogueConversion, StopsNamingTheFileTheLineAndTheMessage) {
    // One bad input: what is wrong with it, for the failure's text, the catalogues to convert, and
    // a part of the message that must be printed.
    struct Case {
        const char* what;
        std::vector<PoFile> files;
        std::string said;
    };
    const std::string ru = header + entry("menuTitle", "Меню") + entry("menuExit", "Выход");
    const Case cases[] = {
        {"a character without a glyph",
         {{"ru.po", header + entry("menuTitle", "Меню") + entry("price", "5 €")}},
         "ru.po:9: message price: '€' (U+20AC) has no glyph in the font"},
        {"the code page's house sign, which leads a letter beyond it",
         {{"ru.po", header + entry("menuTitle", "\x7F")}},
         "ru.po:5: message menuTitle: '\x7F' (U+007F) has no glyph"},
        {"a message missing from a language",
         {{"ru.po", ru}, {"kk.po", header + entry("menuExit", "Шығу")}},
         "kk.po: message menuTitle missing"},
        {"an untranslated message",
         {{"ru.po", ru},
          {"kk.po",
           header + entry("menuExit", "Шығу") + "msgctxt \"menuTitle\"\nmsgid \"Меню\"\nmsgstr \"\"\n"}},
         "kk.po: message menuTitle missing"},
        {"a fuzzy message",
         {{"ru.po", ru},
          {"kk.po", header + entry("menuExit", "Шығу") + "#, fuzzy\n" + entry("menuTitle", "Мәзір")}},
         "kk.po: message menuTitle missing"},
        {"a message the lesson does not have",
         {{"ru.po", ru},
          {"kk.po",
           header + entry("menuExit", "Шығу") + entry("menuTitle", "Мәзір") + entry("menuTitel", "Мәзір")}},
         "kk.po:13: message menuTitel is not one of"},
        {"a translation without a slot",
         {{"ru.po", header + entry("menuTitle", "h={h} м") + entry("menuExit", "Выход")},
          {"kk.po", header + entry("menuTitle", "h= м") + entry("menuExit", "Шығу")}},
         "kk.po:5: message menuTitle: its slots are not"},
        {"a translation with a slot of its own",
         {{"ru.po", header + entry("menuTitle", "h={h} м") + entry("menuExit", "Выход")},
          {"kk.po", header + entry("menuTitle", "h={h} м") + entry("menuExit", "Шығу {h}")}},
         "kk.po:9: message menuExit: its slots are not"},
        {"a message twice",
         {{"ru.po", ru + entry("menuExit", "Выход!")}},
         "ru.po:13: message menuExit twice"},
        {"an entry without its name",
         {{"ru.po", header + "msgid \"Меню\"\nmsgstr \"Меню\"\n"}},
         "ru.po:5: message \"Меню\" has no msgctxt naming it"},
        {"a name that is not one",
         {{"ru.po", header + entry("menu-title", "Меню")}},
         "ru.po:5: message name 'menu-title' is not a name in lower camel case"},
        {"an unknown escape", {{"ru.po", header + entry("menuTitle", "\\q")}}, "ru.po:6: unknown escape \\q"},
        {"an open string",
         {{"ru.po", header + "msgctxt \"menuTitle\"\nmsgid \"Меню\nmsgstr \"Меню\"\n"}},
         "ru.po:6: not a quoted string"},
        {"plural forms",
         {{"ru.po", header + "msgctxt \"a\"\nmsgid \"b\"\nmsgid_plural \"c\"\n"}},
         "ru.po:7: 'msgid_plural' is not read here"},
    };
    for (const Case& c : cases) {
        const std::string dir = folder();
        const Outcome result = convert(dir, c.files);
        // Status 1 is a reported failure; wrong arguments would give 2 and a crash -1.
        EXPECT_EQ(result.status, 1) << c.what << "\n" << result.output;
        EXPECT_NE(result.output.find(c.said), std::string::npos) << c.what << "\n" << result.output;
        // Searching backwards from position 0 can match only at the start, so nothing may be
        // printed before the message.
        EXPECT_EQ(result.output.rfind("mishen: ", 0), 0u) << c.what << "\n" << result.output;
    }
}

// The browser page's own messages (page...) need no glyph and are not the
// core's: only the page's script holds them, with the core's messages it
// names by prefix; each language still needs every one of them.
TEST(CatalogueConversion, ThePagesMessagesGoIntoItsScriptOnly) {
    const std::string dir = folder();
    const std::string ru = header + entry("menuTitle", "Меню") + entry("screenKeyEnter", "Ввод") +
                           entry("pageHint", "«Ввод» — \\\"ход\\\"…");
    // The prefix windowTitle matches none of these messages, which is no error.
    const std::string options = " --page " + quoted(dir + "/texts.js") + " screenKey,windowTitle";
    const Outcome result =
        convert(dir,
                {{"ru.po", ru},
                 {"en.po", header + entry("pageHint", "“Enter” — act") + entry("menuTitle", "Menu") +
                               entry("screenKeyEnter", "Enter")}},
                options);
    ASSERT_EQ(result.status, 0) << result.output;
    const std::string messages = readFile(dir + "/texts/Messages.h");
    // Three messages are read but two are counted, as pageHint gets no enumerator.
    EXPECT_NE(messages.find("    menuTitle,\n    screenKeyEnter,\n};"), std::string::npos) << messages;
    EXPECT_NE(messages.find("messageCount = 2;"), std::string::npos) << messages;
    EXPECT_EQ(readFile(dir + "/Catalogue.cpp").find("act"), std::string::npos);
    const std::string script = readFile(dir + "/texts.js");
    // The order is that of ru.po, although en.po lists pageHint first. menuTitle is left out,
    // being neither a page message nor under a given prefix.
    EXPECT_NE(script.find("window.mishenPageTexts = {\n"
                          "  \"ru\": {\n    \"screenKeyEnter\": \"Ввод\",\n"
                          "    \"pageHint\": \"«Ввод» — \\\"ход\\\"…\"\n  },\n"
                          "  \"en\": {\n    \"screenKeyEnter\": \"Enter\",\n"
                          "    \"pageHint\": \"“Enter” — act\"\n  }\n};\n"),
              std::string::npos)
        << script;

    // The same folder is emptied and used again. The check for missing messages comes before the
    // page's are set apart, so it covers them too.
    const Outcome missing = convert(
        folder(),
        {{"ru.po", ru}, {"en.po", header + entry("menuTitle", "Menu") + entry("screenKeyEnter", "Enter")}},
        options);
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.output.find("en.po: message pageHint missing"), std::string::npos) << missing.output;
}

TEST(CatalogueConversion, ABadGlyphTableIsNamedAtItsLine) {
    const std::string dir = folder();
    std::ofstream(dir + "/glyphs.txt") << "; one glyph\nU+0490 GHE\n........\n";
    std::ofstream(dir + "/ru.po") << header + entry("menuTitle", "Меню");
    const Outcome result =
        run(quoted(MISHEN_CATALOGUE_TOOL) + " " + quoted(dir + "/glyphs.txt") + " " + quoted(dir + "/M.h") +
            " " + quoted(dir + "/C.cpp") + " " + quoted(dir + "/ru.po"));
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.output.find("glyphs.txt:4: a glyph has fewer than 16 rows"), std::string::npos)
        << result.output;
}

// The screens' texts are the code page bytes of what is said: one text, two forms.
TEST(LessonCatalogue, RussianIsFirstAndEachScreenTextIsItsPlainTextInCodePage866) {
    ASSERT_GE(catalogueCount, 1u);
    EXPECT_EQ(catalogues[0].language, "ru");
    for (std::size_t k = 0; k < messageCount; ++k) {
        // The enumerators are numbered from 0 without gaps, so each k below messageCount is a
        // message. Both texts are those of the current language.
        const auto message = Message(k);
        EXPECT_EQ(screenText(message), cp866(plainText(message))) << k;
    }
}

// A repeated slot is filled each time. A slot with no value given and a brace that is never closed
// stay as written, while an empty name is a name like another.
TEST(LessonCatalogue, SlotsTakeTheirValuesAndOtherBracesStay) {
    EXPECT_EQ(filled("h={h} м, L={L} м", {{"h", "2880"}, {"L", "4230"}}), "h=2880 м, L=4230 м");
    EXPECT_EQ(filled("{h}{h}", {{"h", "1"}}), "11");
    EXPECT_EQ(filled("{x} {h", {{"h", "1"}}), "{x} {h");
    EXPECT_EQ(filled("{}", {{"", "e"}}), "e");
    EXPECT_EQ(filled("", {{"h", "1"}}), "");
}

}  // namespace
}  // namespace mishen
