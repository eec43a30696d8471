#pragma once
// The typography of each edition's texts, shared by the tests of every
// folder whose texts a child reads: French wants a space (plain or
// no-break) before ? ! : ; and inside « »; English takes the British forms.
#include <regex>
#include <string>
#include <vector>

namespace typography {

// What typography does not apply to: addresses, settings, the product's name,
// the file names of the help sheets and the program's own trace markers.
inline std::string withoutNames(const std::string& text) {
    static const std::regex names(R"(https?://\S+|\$\{\w+\}|<[^<>]*@[^<>]*>|Jux!|\S+\.(?:PDF|pdf|php)\b)");
    return std::regex_replace(text, names, " ");
}

// Three full stops standing for "…" (a longer run is a row of dot leaders).
inline bool hasThreeDots(const std::string& t) {
    for (size_t at = t.find("..."); at != std::string::npos; at = t.find("...", at + 1)) {
        const bool longer = (at > 0 && t[at - 1] == '.') || (at + 3 < t.size() && t[at + 3] == '.');
        if (!longer) return true;
        while (at + 1 < t.size() && t[at + 1] == '.') ++at;
    }
    return false;
}

// A space before a mark: the plain space, the no-break space, the narrow one.
inline bool spaceBefore(const std::string& t, size_t i) {
    if (i >= 1 && t[i - 1] == ' ') return true;
    if (i >= 2 && t.compare(i - 2, 2, "\xC2\xA0") == 0) return true;
    return i >= 3 && t.compare(i - 3, 3, "\xE2\x80\xAF") == 0;
}

inline bool spaceAt(const std::string& t, size_t i) {
    if (i < t.size() && t[i] == ' ') return true;
    if (t.compare(i, 2, "\xC2\xA0") == 0) return true;
    return t.compare(i, 3, "\xE2\x80\xAF") == 0;
}

// The French marks that want a space before them (the colon too), « » that
// want one inside, straight quotes where « » go and "..." where "…" goes.
inline std::vector<std::string> frenchFaults(const std::string& text) {
    std::vector<std::string> faults;
    const std::string t = withoutNames(text);
    for (size_t i = 0; i < t.size(); ++i) {
        const char c = t[i];
        if ((c == '?' || c == '!' || c == ':' || c == ';') && i > 0 && !spaceBefore(t, i))
            faults.push_back(std::string("no space before ") + c);
    }
    for (size_t at = t.find('"'); at != std::string::npos; at = t.find('"', at + 1))
        faults.push_back("straight quotes where « » go");
    if (hasThreeDots(t)) faults.push_back("\"...\" where \"…\" goes");
    for (size_t at = t.find("«"); at != std::string::npos; at = t.find("«", at + 1))
        if (!spaceAt(t, at + 2)) faults.push_back("no space after «");
    for (size_t at = t.find("»"); at != std::string::npos; at = t.find("»", at + 1))
        if (at == 0 || !spaceBefore(t, at)) faults.push_back("no space before »");
    return faults;
}

// The American forms the English edition does not use (it follows one
// British standard), as whole words, whatever their case.
inline std::vector<std::string> americanForms(const std::string& text) {
    static const char* const forms[] = {"rooster", "sled", "sleds", "rain boots", "take a bath", "takes a bath",
                                        "transportation", "rowboat", "rowboats", "color", "colors", "favorite",
                                        "center", "gray", "mom", "candy", "flashlight", "sidewalk", "vacation",
                                        "smells like", "smelled like", "braid", "braids", "metro", "pickles",
                                        "bathtub", "in the back of"};
    std::vector<std::string> found;
    for (const char* form : forms) {
        const std::regex word(std::string(R"(\b)") + form + R"(\b)", std::regex::icase);
        if (std::regex_search(text, word)) found.push_back(form);
    }
    return found;
}

// What the English edition writes otherwise: "..." where "…" goes, and
// straight double quotes where “ ” go.
inline std::vector<std::string> englishFaults(const std::string& text) {
    std::vector<std::string> faults;
    const std::string t = withoutNames(text);
    if (hasThreeDots(t)) faults.push_back("\"...\" where \"…\" goes");
    if (t.find('"') != std::string::npos) faults.push_back("straight quotes where “ ” go");
    return faults;
}

// The text of an HTML source: its tags left out, the entities it uses read.
inline std::string htmlText(const std::string& html) {
    std::string out;
    bool inTag = false;
    for (size_t i = 0; i < html.size(); ++i) {
        const char c = html[i];
        if (c == '<') inTag = true;
        else if (c == '>') inTag = false;
        else if (!inTag) {
            static const std::pair<const char*, const char*> entities[] = {
                {"&nbsp;", "\xC2\xA0"}, {"&gt;", ">"}, {"&lt;", "<"}, {"&amp;", "&"}, {"&quot;", "\""}};
            bool entity = false;
            for (const auto& [name, value] : entities)
                if (html.compare(i, std::char_traits<char>::length(name), name) == 0) {
                    out += value;
                    i += std::char_traits<char>::length(name) - 1;
                    entity = true;
                    break;
                }
            if (!entity) out += (c == '\n' || c == '\r') ? ' ' : c;
        }
    }
    return out;
}

}  // namespace typography
