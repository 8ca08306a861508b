// The program's entry in the browser page: the lesson on the page's canvas,
// with the problem the page's address asks for, stepped by the page's timers,
// and the page told when it has ended so that it can offer to start again.
#include <emscripten.h>

#include <string>

#include "platform/web/WebPlatform.h"
#include "problem/Variant.h"
#include "shell/CommandLine.h"
#include "shell/Lesson.h"

namespace {

// Hands the page (web/problem.js) the lesson's problem as JSON.
EM_JS(void, mishen_page_problem, (const char* json), {
    if (Module['onProblem']) Module['onProblem'](JSON.parse(UTF8ToString(json)));
});

std::string quoted(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        if (static_cast<unsigned char>(c) >= 0x20) out += c;
    }
    return out + "\"";
}

// The problem, its name, every field with its unit and range (the page's form
// takes them from here), and why the address's problem was refused, if it was.
std::string problemJson(const mishen::ProblemChoice& choice, const std::string& refused) {
    using namespace mishen;
    std::string json = "{\"name\":" + quoted(choiceName(choice)) + ",\"tag\":" + quoted(choiceTag(choice)) +
                       ",\"variant\":" + std::to_string(choice.variant) +
                       ",\"firstVariant\":" + std::to_string(firstVariant) +
                       ",\"lastVariant\":" + std::to_string(lastVariant) + ",\"refused\":" + quoted(refused) +
                       ",\"fields\":[";
    const char* separator = "";
    for (const ProblemFieldInfo& info : problemFields) {
        json += separator;
        separator = ",";
        json += "{\"key\":" + quoted(std::string(info.key)) + ",\"unit\":" + quoted(std::string(info.unit)) +
                ",\"least\":" + quoted(formatFieldValue(info.field, info.least)) +
                ",\"most\":" + quoted(formatFieldValue(info.field, info.most)) +
                ",\"step\":" + quoted(info.decimals > 0 ? "0.1" : "1") +
                ",\"value\":" + quoted(formatFieldValue(info.field, fieldValue(choice.problem, info.field))) +
                "}";
    }
    return json + "]}";
}

// The browser platform that also tells the page when the data screen has
// changed the problem.
class PagePlatform : public mishen::WebPlatform {
public:
    const mishen::Lesson* lesson = nullptr;
    void nameProblem(const std::string&, const std::string&) override {
        if (lesson) mishen_page_problem(problemJson(lesson->problem(), "").c_str());
    }
};

}  // namespace

int main(int argc, char** argv) {
    // The page's platform and lesson live as long as the page: main returns
    // at once and the page's timers run the lesson's frames.
    static PagePlatform platform;
    static mishen::Lesson lesson(platform);
    platform.lesson = &lesson;

    // The page's address turned into the desktop's options (web/problem.js);
    // a refused one is named on the page and the lesson keeps its own data.
    const mishen::ParsedCommandLine commandLine =
        mishen::parseCommandLine(mishen::Reader::page, mishen::commandLineArguments(argc, argv));
    const std::string refused = commandLine.valid() ? "" : commandLine.error;
    if (refused.empty()) lesson.setProblem(commandLine.options.problem.choice);
    mishen_page_problem(problemJson(lesson.problem(), refused).c_str());

    platform.start(lesson);
    return 0;
}
