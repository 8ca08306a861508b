// The program's entry in the browser page: the lesson on the page's canvas,
// with the problem the page's address asks for (or, inside a learning system,
// the learner's variant), stepped by the page's timers, and the page told
// when it has ended so that it can offer to start again; the self-check's
// answers and score handed to the page (web/scorm.js reports them).
#include <emscripten.h>

#include <string>

#include "platform/web/KeptAnswers.h"
#include "platform/web/PageAddress.h"
#include "platform/web/WebPlatform.h"
#include "problem/SelfCheck.h"
#include "problem/Variant.h"
#include "screens/SelfCheck.h"
#include "shell/Lesson.h"
#include "texts/Texts.h"

namespace {

// Hands the page (web/problem.js) the lesson's problem as JSON.
EM_JS(void, mishen_page_problem, (const char* json), {
    if (Module['onProblem']) Module['onProblem'](JSON.parse(UTF8ToString(json)));
});

// The query the page's form asks about (Module.askedQuery) into buffer, cut
// to size bytes with its end; the bytes it takes whole, with its end.
EM_JS(int, mishen_page_asked_query, (char* buffer, int size), {
    var query = Module['askedQuery'] || "";
    if (size > 0) stringToUTF8(query, buffer, size);
    return lengthBytesUTF8(query) + 1;
});

// The reader's verdict on it, as Module.verdict.
EM_JS(void, mishen_page_verdict, (const char* json), { Module['verdict'] = JSON.parse(UTF8ToString(json)); });

// What the learning system gave the page (Module.learner, set by web/scorm.js):
// the learner's id (which 0) or the answers it kept (which 1), into buffer as
// mishen_page_asked_query does; "" outside a learning system.
EM_JS(int, mishen_page_learner, (int which, char* buffer, int size), {
    var learner = Module['learner'] || {};
    var text = String((which ? learner['kept'] : learner['id']) || "");
    if (size > 0) stringToUTF8(text, buffer, size);
    return lengthBytesUTF8(text) + 1;
});

// The self-check's answers for the page (Module.onAnswers): their score, whether
// Enter has marked them as they stand, and the text that keeps them.
EM_JS(void, mishen_page_answers_told, (int score, int marked, const char* kept), {
    if (Module['onAnswers'])
        Module['onAnswers']({'score' : score, 'marked' : !!marked, 'kept' : UTF8ToString(kept)});
});

std::string quoted(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        if (static_cast<unsigned char>(c) >= 0x20) out += c;
    }
    return out + "\"";
}

// "L=4230 м, g=9.8 м/с^2": the values the lesson's own data gave.
std::string fromLessonText(const mishen::PageAddress& address) {
    using namespace mishen;
    std::string text;
    for (const ProblemField field : address.fromLesson) {
        if (!text.empty()) text += ", ";
        text += std::string(parameterName(field)) + "=" +
                formatFieldValue(field, fieldValue(lessonProblem, field)) + " " +
                std::string(plainText(fieldInfo(field).unit));
    }
    return text;
}

// The problem, its name, every field with its unit and range (the page's form
// takes them from here), what the address left to the lesson's data, and why
// the address's problem was refused, if it was.
std::string problemJson(const mishen::ProblemChoice& choice, const mishen::PageAddress& address) {
    using namespace mishen;
    std::string json = "{\"name\":" + quoted(choiceName(choice)) + ",\"tag\":" + quoted(choiceTag(choice)) +
                       ",\"variant\":" + std::to_string(choice.variant) +
                       ",\"firstVariant\":" + std::to_string(firstVariant) +
                       ",\"lastVariant\":" + std::to_string(lastVariant) +
                       ",\"refused\":" + quoted(address.refusal) +
                       ",\"fromLesson\":" + quoted(fromLessonText(address)) + ",\"fields\":[";
    const char* separator = "";
    for (const ProblemFieldInfo& info : problemFields) {
        json += separator;
        separator = ",";
        json += "{\"key\":" + quoted(std::string(info.key)) +
                ",\"unit\":" + quoted(std::string(plainText(info.unit))) +
                // The range as the form shows it, in the language's notation.
                ",\"least\":" + quoted(localNumber(formatFieldValue(info.field, info.least))) +
                ",\"most\":" + quoted(localNumber(formatFieldValue(info.field, info.most))) +
                ",\"decimal\":" + (info.decimals > 0 ? "true" : "false") +
                ",\"value\":" + quoted(formatFieldValue(info.field, fieldValue(choice.problem, info.field))) +
                "}";
    }
    return json + "]}";
}

std::string learnerText(int which) {
    const int size = mishen_page_learner(which, nullptr, 0);
    std::string text(std::size_t(size > 1 ? size : 1), '\0');
    if (size > 1) mishen_page_learner(which, text.data(), size);
    text.resize(std::size_t(size > 1 ? size - 1 : 0));
    return text;
}

// The browser platform that also tells the page when the data screen has
// changed the problem, and hands it the self-check's answers once Enter has
// marked them: the self-check announces its score as Enter marks them.
class PagePlatform : public mishen::WebPlatform {
public:
    mishen::Lesson* lesson = nullptr;
    // Once the page has been given the address's problem: a problem named
    // after that is the data screen's.
    bool started = false;
    void nameProblem(const std::string&, const std::string&) override {
        if (started) fromAddress_ = false;
        if (lesson) mishen_page_problem(problemJson(lesson->problem(), {}).c_str());
    }
    void announce(const std::string& utf8Text) override {
        WebPlatform::announce(utf8Text);
        if (lesson && lesson->selfCheckSheet().marked) tellAnswers(false);
    }
    // The answers as they stand; unless `always`, only when they changed
    // since the page was last told (the demonstration's events are announced
    // too, with the same marked answers).
    void tellAnswers(bool always) {
        if (!lesson) return;
        const mishen::Problem& problem = lesson->problem().problem;
        const mishen::SelfCheckSheet& sheet = lesson->selfCheckSheet();
        std::string kept = mishen::keptAnswers(problem, sheet);
        if (!always && kept == toldAnswers_) return;
        toldAnswers_ = kept;
        const int score = mishen::markAnswers(problem, mishen::sheetAnswers(sheet)).score();
        mishen_page_answers_told(score, sheet.marked ? 1 : 0, kept.c_str());
    }

protected:
    // The form's units and the address's refusal in the new language.
    void languageChanged() override {
        if (lesson && started)
            mishen_page_problem(
                problemJson(lesson->problem(), fromAddress_ ? address() : mishen::PageAddress{}).c_str());
    }

private:
    std::string toldAnswers_;
    bool fromAddress_ = true;
};

PagePlatform* pagePlatform = nullptr;

}  // namespace

// The page's form asks whether the address it would give opens the lesson
// with its problem: the same reader's verdict, so that the form never offers
// a link the lesson refuses.
extern "C" EMSCRIPTEN_KEEPALIVE void mishen_page_check() {
    const int size = mishen_page_asked_query(nullptr, 0);
    std::string query(std::size_t(size > 1 ? size : 1), '\0');
    if (size > 1) mishen_page_asked_query(query.data(), size);
    query.resize(std::size_t(size > 1 ? size - 1 : 0));
    const mishen::PageAddress address = mishen::readPageAddress(query);
    mishen_page_verdict(
        ("{\"refused\":" + quoted(address.refusal) + ",\"name\":" + quoted(address.refusedName) + "}")
            .c_str());
}

// The page asks for the self-check's answers as they stand (before it is left):
// Module.onAnswers hears them at once.
extern "C" EMSCRIPTEN_KEEPALIVE void mishen_page_answers() {
    if (pagePlatform) pagePlatform->tellAnswers(true);
}

int main() {
    // The page's platform and lesson live as long as the page: main returns
    // at once and the page's timers run the lesson's frames.
    static PagePlatform platform;
    static mishen::Lesson lesson(platform);
    platform.lesson = &lesson;
    pagePlatform = &platform;

    // The problem the page's address asks for, read with the page's layout
    // options; a refused one is named on the page and the lesson keeps its
    // own data. An address without a problem, inside a learning system,
    // leaves it to the learner's id: their variant.
    const mishen::PageAddress& address = platform.address();
    const std::string learner = learnerText(0);
    lesson.setProblem(learner.empty() || address.givesProblem
                          ? address.choice
                          : mishen::variantChoice(mishen::learnerVariant(learner)));
    // The answers the learning system kept from the learner's last visit,
    // when they are for this problem.
    if (const auto sheet = mishen::sheetFromKept(learnerText(1), lesson.problem().problem))
        lesson.selfCheckSheet() = *sheet;
    mishen_page_problem(problemJson(lesson.problem(), address).c_str());
    platform.started = true;

    platform.start(lesson);
    return 0;
}
