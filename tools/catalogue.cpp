// The build's converter of the lesson's texts: gettext catalogues, one a
// language (po/ru.po first: its messages are the lesson's), into a C++ header
// of message names and a source of tables holding each text twice, in the
// font's codes (code page 866 bytes, and two bytes for a letter of
// ExtraGlyphs.txt) and in UTF-8. Every entry is named by its msgctxt. A text
// with a character the font has no glyph for, a message a language lacks or
// one the first catalogue does not have stops the build, naming the message.
// The browser page's own messages (named page...) are not the core's: they
// go, in UTF-8 only, into a script for the page (--page), with those of the
// core's messages the page shows too (named by the prefixes given).
//
//   mishen_catalogue GLYPHS HEADER SOURCE [--page SCRIPT PREFIX,...] ru.po [uk.po ...]
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "display/Cp866.h"
#include "display/ExtraGlyphs.h"

namespace mishen {
namespace {

struct Failure {
    std::string message;
};

struct Entry {
    std::string name;  // msgctxt
    std::string text;  // msgstr, UTF-8
    int line = 0;      // of its msgctxt
};

struct Language {
    std::string code;  // the file's name without .po
    std::string path;
    std::vector<Entry> entries;
};

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw Failure{"mishen: " + path + ": cannot be read"};
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

bool isIdentifier(const std::string& name) {
    if (name.empty() || !(name[0] >= 'a' && name[0] <= 'z')) return false;
    for (char c : name)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
    return true;
}

// One gettext catalogue: entries of msgctxt, msgid and msgstr, each string
// possibly continued on the lines after it; comments, the header entry and
// fuzzy entries (not yet translated) are not read.
class PoReader {
public:
    PoReader(std::string path, const std::string& text) : path_(std::move(path)) {
        std::size_t at = text.rfind("\xEF\xBB\xBF", 0) == 0 ? 3 : 0;  // a byte order mark some editors write
        while (at <= text.size()) {
            std::size_t end = text.find('\n', at);
            if (end == std::string::npos) end = text.size();
            std::string line = text.substr(at, end - at);
            if (!line.empty() && line.back() == '\r') line.pop_back();
            lines_.push_back(line);
            at = end + 1;
        }
    }

    std::vector<Entry> read() {
        for (std::size_t i = 0; i < lines_.size(); ++i) {
            const std::string& line = lines_[i];
            lineNumber_ = int(i) + 1;
            if (line.empty() || line.find_first_not_of(" \t") == std::string::npos) {
                finish();
                continue;
            }
            if (line[0] == '#') {
                if (hasString_) finish();  // a comment opens the next entry
                if (line.rfind("#,", 0) == 0 && line.find("fuzzy") != std::string::npos) fuzzy_ = true;
                continue;
            }
            if (line[0] == '"') {
                if (current_ == nullptr) fail("a string continues no keyword");
                *current_ += quoted(line);
                continue;
            }
            const std::size_t space = line.find(' ');
            const std::string keyword = line.substr(0, space);
            const std::string rest = space == std::string::npos ? "" : line.substr(space + 1);
            if (keyword == "msgctxt") {
                finish();
                started_ = true;
                entryLine_ = lineNumber_;
                hasContext_ = true;
                context_ = quoted(rest);
                current_ = &context_;
            } else if (keyword == "msgid") {
                if (!hasContext_) {
                    finish();
                    entryLine_ = lineNumber_;
                }
                started_ = true;
                hasId_ = true;
                id_ = quoted(rest);
                current_ = &id_;
            } else if (keyword == "msgstr") {
                if (!hasId_) fail("msgstr without its msgid");
                hasString_ = true;
                string_ = quoted(rest);
                current_ = &string_;
            } else {
                fail("'" + keyword + "' is not read here (msgctxt, msgid and msgstr are)");
            }
        }
        finish();
        return entries_;
    }

private:
    [[noreturn]] void fail(const std::string& what) const {
        throw Failure{"mishen: " + path_ + ":" + std::to_string(lineNumber_) + ": " + what};
    }

    // The C string after a keyword, its escapes undone.
    std::string quoted(const std::string& field) const {
        if (field.size() < 2 || field.front() != '"' || field.back() != '"') fail("not a quoted string");
        std::string out;
        for (std::size_t i = 1; i + 1 < field.size(); ++i) {
            char c = field[i];
            if (c == '"') fail("a quote inside a string without its backslash");
            if (c == '\\') {
                if (i + 2 >= field.size()) fail("a string ends in a backslash");
                c = field[++i];
                switch (c) {
                    case 'n': c = '\n'; break;
                    case 't': c = '\t'; break;
                    case '"':
                    case '\\': break;
                    default: {
                        std::string what = "unknown escape \\";
                        what += c;
                        fail(what);
                    }
                }
            }
            out += c;
        }
        return out;
    }

    void finish() {
        if (!started_) return;  // the comments before an entry belong to it
        if (!hasId_ || !hasString_) {
            lineNumber_ = entryLine_;
            fail("an entry needs msgid and msgstr");
        }
        const bool header = !hasContext_ && id_.empty();
        if (!header) {
            if (!hasContext_) {
                lineNumber_ = entryLine_;
                fail("message \"" + id_ + "\" has no msgctxt naming it");
            }
            if (!isIdentifier(context_)) {
                lineNumber_ = entryLine_;
                fail("message name '" + context_ + "' is not a name in lower camel case");
            }
            if (!fuzzy_ && !string_.empty()) entries_.push_back({context_, string_, entryLine_});
        }
        started_ = hasContext_ = hasId_ = hasString_ = fuzzy_ = false;
        context_.clear();
        id_.clear();
        string_.clear();
        current_ = nullptr;
    }

    std::string path_;
    std::vector<std::string> lines_;
    std::vector<Entry> entries_;
    int lineNumber_ = 0;
    int entryLine_ = 0;
    bool started_ = false, hasContext_ = false, hasId_ = false, hasString_ = false, fuzzy_ = false;
    std::string context_, id_, string_;
    std::string* current_ = nullptr;
};

std::string glyphProblem(ExtraGlyphProblem problem) {
    switch (problem) {
        case ExtraGlyphProblem::badHeading: return "a glyph starts without its heading U+XXXX NAME";
        case ExtraGlyphProblem::badRow: return "a row is not 8 of '#' and '.'";
        case ExtraGlyphProblem::glyphCut: return "a glyph has fewer than 16 rows";
        case ExtraGlyphProblem::codePointTwice: return "a second glyph for the same character";
        case ExtraGlyphProblem::tooManyGlyphs: return "more glyphs than texts reach";
        case ExtraGlyphProblem::none: break;
    }
    return "";
}

std::string hexCodePoint(char32_t c) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "U+%04X", unsigned(c));
    return buffer;
}

// The text in the font's codes; a character without a glyph stops the build.
std::string fontCodes(const Language& language, const Entry& entry, const ExtraGlyphTable& glyphs) {
    std::string out;
    for (std::size_t i = 0; i < entry.text.size();) {
        char32_t c = 0;
        const std::size_t length = readUtf8(std::string_view(entry.text).substr(i), c);
        const std::string where =
            "mishen: " + language.path + ":" + std::to_string(entry.line) + ": message " + entry.name + ": ";
        if (length == 0) throw Failure{where + "not UTF-8"};
        const int byte = codePageByte(c);
        const int extra = extraGlyphIndex(glyphs, c);
        if (byte >= 0 && byte != extraGlyphLead) {
            out += char(byte);
        } else if (extra >= 0) {
            out += char(extraGlyphLead);
            out += char(extraGlyphBase + extra);
        } else {
            throw Failure{where + "'" + entry.text.substr(i, length) + "' (" + hexCodePoint(c) +
                          ") has no glyph in the font"};
        }
        i += length;
    }
    return out;
}

// The names of a text's slots, `{name}`, each once: a translation has the
// same ones, or a number would go missing.
std::set<std::string> slotNames(const std::string& text) {
    std::set<std::string> names;
    for (std::size_t open = text.find('{'); open != std::string::npos; open = text.find('{', open + 1)) {
        const std::size_t close = text.find('}', open);
        if (close == std::string::npos) break;
        names.insert(text.substr(open + 1, close - open - 1));
    }
    return names;
}

std::string slotList(const std::string& text) {
    std::string list;
    for (const std::string& name : slotNames(text)) list += (list.empty() ? "{" : ", {") + name + "}";
    return list.empty() ? "none" : list;
}

// Bytes as a C++ string literal: octal escapes for all but plain ASCII (and,
// for UTF-8, its characters beyond it), so that no escape runs into the
// character after it.
std::string literal(const std::string& bytes, bool utf8) {
    std::string out = "\"";
    for (char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        if ((b >= 0x20 && b < 0x7F && b != '"' && b != '\\' && b != '?') || (utf8 && b >= 0x80)) {
            out += ch;
        } else {
            char buffer[8];
            std::snprintf(buffer, sizeof buffer, "\\%03o", unsigned(b));
            out += buffer;
        }
    }
    return out + "\"";
}

// The page's own messages: its panel, form, keys and answer cards.
bool isPageMessage(const std::string& name) { return name.rfind("page", 0) == 0; }

bool hasPrefix(const std::string& name, const std::vector<std::string>& prefixes) {
    for (const std::string& prefix : prefixes)
        if (!prefix.empty() && name.rfind(prefix, 0) == 0) return true;
    return false;
}

// UTF-8 text as a JavaScript string literal.
std::string scriptString(const std::string& text) {
    std::string out = "\"";
    for (char ch : text) {
        const auto b = static_cast<unsigned char>(ch);
        if (ch == '"' || ch == '\\') {
            out += '\\';
            out += ch;
        } else if (b < 0x20) {
            char buffer[8];
            std::snprintf(buffer, sizeof buffer, "\\u%04x", unsigned(b));
            out += buffer;
        } else {
            out += ch;
        }
    }
    return out + "\"";
}

std::vector<std::string> splitList(const std::string& list) {
    std::vector<std::string> parts;
    std::size_t at = 0;
    for (std::size_t comma = list.find(',');; comma = list.find(',', at)) {
        parts.push_back(list.substr(at, comma == std::string::npos ? std::string::npos : comma - at));
        if (comma == std::string::npos) break;
        at = comma + 1;
    }
    return parts;
}

void write(const std::string& path, const std::string& text) {
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    std::ofstream out(path, std::ios::binary);
    out << text;
    if (!out) throw Failure{"mishen: " + path + ": cannot be written"};
}

int run(int argc, char** argv) {
    if (argc < 5) {
        std::cerr << "usage: mishen_catalogue GLYPHS HEADER SOURCE [--page SCRIPT PREFIX,...] ru.po [more.po "
                     "...]\n";
        return 2;
    }
    int firstCatalogue = 4;
    std::string pagePath;
    std::vector<std::string> pagePrefixes;
    if (std::string(argv[4]) == "--page") {
        if (argc < 8) {
            std::cerr << "mishen_catalogue: --page needs its script, its prefixes and a catalogue\n";
            return 2;
        }
        pagePath = argv[5];
        pagePrefixes = splitList(argv[6]);
        firstCatalogue = 7;
    }
    const std::string glyphsPath = argv[1];
    const std::string glyphText = readFile(glyphsPath);
    const ExtraGlyphTable glyphs =
        readExtraGlyphs(std::span(reinterpret_cast<const std::uint8_t*>(glyphText.data()), glyphText.size()));
    if (glyphs.problem != ExtraGlyphProblem::none)
        throw Failure{"mishen: " + glyphsPath + ":" + std::to_string(glyphs.line) + ": " +
                      glyphProblem(glyphs.problem)};

    std::vector<Language> languages;
    for (int k = firstCatalogue; k < argc; ++k) {
        Language language;
        language.path = argv[k];
        language.code = std::filesystem::path(language.path).stem().string();
        language.entries = PoReader(language.path, readFile(language.path)).read();
        languages.push_back(std::move(language));
    }

    // The first catalogue names the messages and their order.
    const Language& first = languages.front();
    std::map<std::string, std::size_t> places;
    for (const Entry& entry : first.entries)
        if (!places.emplace(entry.name, places.size()).second)
            throw Failure{"mishen: " + first.path + ":" + std::to_string(entry.line) + ": message " +
                          entry.name + " twice"};

    std::string source =
        "// Generated by mishen_catalogue from the lesson's catalogues; do not edit.\n"
        "#include \"texts/Catalogue.h\"\n\nnamespace mishen {\nnamespace {\n\n";
    std::string table = "}  // namespace\n\nconst Catalogue catalogues[] = {\n";
    std::string page =
        "// Generated by mishen_catalogue from the lesson's catalogues; do not edit.\n"
        "// The page's texts in each language (UTF-8), the lesson's own first, by message name.\n"
        "window.mishenPageTexts = {\n";
    for (const Language& language : languages) {
        std::vector<const Entry*> byPlace(places.size(), nullptr);
        for (const Entry& entry : language.entries) {
            const auto place = places.find(entry.name);
            const std::string where =
                "mishen: " + language.path + ":" + std::to_string(entry.line) + ": message " + entry.name;
            if (place == places.end()) throw Failure{where + " is not one of " + first.path + "'s"};
            if (byPlace[place->second] != nullptr) throw Failure{where + " twice"};
            byPlace[place->second] = &entry;
        }
        for (const auto& [name, place] : places)
            if (byPlace[place] == nullptr)
                throw Failure{"mishen: " + language.path + ": message " + name + " missing"};
        std::string screen = "constexpr std::string_view " + language.code + "Screen[] = {\n";
        std::string plain = "constexpr std::string_view " + language.code + "Plain[] = {\n";
        std::string pageTexts;
        for (std::size_t place = 0; place < byPlace.size(); ++place) {
            const Entry* entry = byPlace[place];
            if (slotNames(entry->text) != slotNames(first.entries[place].text))
                throw Failure{"mishen: " + language.path + ":" + std::to_string(entry->line) + ": message " +
                              entry->name + ": its slots are not " + first.path + "'s (" +
                              slotList(first.entries[place].text) + ")"};
            if (isPageMessage(entry->name) || hasPrefix(entry->name, pagePrefixes))
                pageTexts += (pageTexts.empty() ? "    " : ",\n    ") + scriptString(entry->name) + ": " +
                             scriptString(entry->text);
            if (isPageMessage(entry->name)) continue;
            const std::string codes = fontCodes(language, *entry, glyphs);
            screen += "    {" + literal(codes, false) + ", " + std::to_string(codes.size()) + "},  // " +
                      entry->name + "\n";
            plain +=
                "    {" + literal(entry->text, true) + ", " + std::to_string(entry->text.size()) + "},\n";
        }
        source += screen + "};\n\n" + plain + "};\n\n";
        page += "  " + scriptString(language.code) + ": {\n" + pageTexts + "\n  }" +
                (&language == &languages.back() ? "\n" : ",\n");
        table +=
            "    {\"" + language.code + "\", " + language.code + "Screen, " + language.code + "Plain},\n";
    }
    source += table + "};\n\nconst std::size_t catalogueCount = " + std::to_string(languages.size()) +
              ";\n\n}  // namespace mishen\n";

    std::string header =
        "// Generated by mishen_catalogue from " + std::filesystem::path(first.path).filename().string() +
        "; do not edit.\n// The lesson's messages, named as the catalogues' msgctxt names them.\n"
        "#pragma once\n\n#include <cstddef>\n#include <cstdint>\n\nnamespace mishen {\n\n"
        "enum class Message : std::uint16_t {\n";
    std::size_t coreCount = 0;
    for (const Entry& entry : first.entries) {
        if (isPageMessage(entry.name)) continue;
        header += "    " + entry.name + ",\n";
        ++coreCount;
    }
    header += "};\n\ninline constexpr std::size_t messageCount = " + std::to_string(coreCount) +
              ";\n\n}  // namespace mishen\n";

    write(argv[2], header);
    write(argv[3], source);
    if (!pagePath.empty()) write(pagePath, page + "};\n");
    return 0;
}

}  // namespace
}  // namespace mishen

int main(int argc, char** argv) {
    try {
        return mishen::run(argc, argv);
    } catch (const mishen::Failure& failure) {
        std::cerr << failure.message << '\n';
        return 1;
    }
}
