#pragma once
// Help pages described paragraph by paragraph, to check them against tables.
// A paragraph is "psN run + run ...": a text run is tN'text' (t- and ps- for
// none), a link kK:dest:caption:tsN. In expected texts '*' stands for our own
// wording: "*" any text, "* :" one ending with " :", " *" one beginning with
// a space, and so on.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "help/helpPageBuilder.h"
#include "HelpTestSupport.h"
#include "help/helpDirectory.h"
#include "platform/base/Strings.h"

namespace pageshapes {

inline std::string describeRun(const textStringRef& run, const helpCatalog& catalog) {
    auto charIndex = [&](const textStyleRef& s) -> std::string {
        for (size_t i = 0; i < catalog.ts.size(); ++i)
            if (catalog.ts[i] == s) return std::to_string(i);
        return s ? "?" : "-";
    };
    if (auto l = std::dynamic_pointer_cast<hyperString>(run))
        return "k" + std::to_string(l->mode) + ":" + l->dest + ":" + l->tData + ":ts" + charIndex(l->tStyle);
    return "t" + charIndex(run->tStyle) + "'" + run->tData + "'";
}

inline std::vector<std::string> describe(const hyperPresenterRef& page, const helpCatalog& catalog) {
    std::vector<std::string> out;
    for (const paragObjRef& p : page->txtPres->chops) {
        std::string line = "ps-";
        for (size_t i = 0; i < catalog.ps.size(); ++i)
            if (catalog.ps[i] == p->pStyle) line = "ps" + std::to_string(i);
        for (size_t r = 0; r < p->tString.size(); ++r) line += (r ? " + " : " ") + describeRun(p->tString[r], catalog);
        out.push_back(line);
    }
    return out;
}

inline std::vector<std::string> splitRuns(const std::string& paragraph) {
    std::vector<std::string> parts;
    size_t from = 0;
    for (size_t at; (at = paragraph.find(" + ", from)) != std::string::npos; from = at + 3)
        parts.push_back(paragraph.substr(from, at - from));
    parts.push_back(paragraph.substr(from));
    return parts;
}

// Text against a pattern in which each '*' stands for one or more characters.
inline bool glob(const char* pattern, const char* text) {
    if (!*pattern) return !*text;
    if (*pattern == '*') {
        for (const char* t = text; *t; ++t)
            if (glob(pattern + 1, t + 1)) return true;
        return false;
    }
    return *pattern == *text && glob(pattern + 1, text + 1);
}

inline bool runMatches(const std::string& expected, const std::string& actual) {
    return glob(expected.c_str(), actual.c_str());
}

// A paragraph against its expected form, run by run.
inline bool matches(const std::string& expected, const std::string& actual) {
    const std::vector<std::string> e = splitRuns(expected), a = splitRuns(actual);
    if (e.size() != a.size()) return false;
    for (size_t i = 0; i < e.size(); ++i)
        if (!runMatches(e[i], a[i])) return false;
    return true;
}

// Elements of the pages.
inline const std::string S = "ps5 t8''", SL = "ps6 t8''";
inline const std::string P = "ps- t-'*'";
inline const std::string LI = "ps1 t1'* :'";
inline std::string T(const std::string& title) { return "ps0 t0'" + title + "'"; }
inline std::string E(const std::string& dest, const std::string& caption) {
    return "ps4 k0:" + dest + ":" + caption + ":ts9";
}
inline std::string LP0(const std::string& dest, const std::string& caption) {
    return "ps3 k0:" + dest + ":" + caption + ":ts3";
}
inline std::string LP2(const std::string& file, const std::string& caption) {
    return "ps3 k2:" + file + ":" + caption + ":ts10";
}
inline std::vector<std::string> join(std::vector<std::string> a, bool add, const std::vector<std::string>& b) {
    if (add) a.insert(a.end(), b.begin(), b.end());
    return a;
}

using Shape = std::function<std::vector<std::string>(bool pdf)>;
struct PageCase {
    const char* code;
    const char* parent;
    Shape shape;
};

// The printable sheets beside the application, as the PDF index lists them.
inline const std::vector<std::string> helpSheets = {
    "F0-1 Agenda.PDF",      "F1-1 Sujet.PDF",           "F1-2 Explorer.PDF",     "F1-3 Dessiner.PDF",
    "F1-4 Personnage.PDF",  "F1-5 Peripeties.PDF",      "F2-1 Description.PDF",  "G1-1 Planification.PDF",
    "G2-1 Redaction.PDF",   "G3-1 Revision.PDF",        "G3-2 Lecteurs.PDF",     "G4-1 Correction.PDF",
    "G5-1 Publication.PDF", "G6-1 Auto-evaluation.PDF", "G6-2 Enseignant.PDF",   "A0 Processus.PDF",
    "A1 Schema.PDF",        "A2 Relation.PDF",          "A4 Lexique.PDF"};

// The zone keys under which a story registers its views.
inline const std::vector<std::string> zoneKeys = {"zon1",  "zon2",  "zon3a", "zon3b", "zon3c",
                                                  "zon4a", "zon4b", "zon5",  "zon6",  "zon9"};

inline bool knownName(const std::vector<std::string>& names, const std::string& name) {
    for (const std::string& n : names)
        if (plat::EqualsText(n, name)) return true;
    return false;
}

class ShapeFixture : public helptest::HelpFixture {
protected:
    // A fresh catalogue, so that the page is built for the flag given.
    hyperPresenterRef build(const std::string& code, bool pdf) {
        helpPageBuilder::pdfFolderPresent = pdf;
        globBulle::bullePages = helpCatalog::make();
        globBulle::initHelpStyles();
        return globBulle::bullePages->pageGet(code);
    }
    static std::vector<hyperStringRef> links(const hyperPresenterRef& page) {
        std::vector<hyperStringRef> out;
        for (const paragObjRef& p : page->txtPres->chops)
            for (const textStringRef& r : p->tString)
                if (auto l = std::dynamic_pointer_cast<hyperString>(r)) out.push_back(l);
        return out;
    }
    void checkShape(const PageCase& c) {
        for (bool pdf : {false, true}) {
            hyperPresenterRef page = build(c.code, pdf);
            ASSERT_TRUE(page) << c.code;
            EXPECT_EQ(page->indexCode, c.parent) << c.code;
            const std::vector<std::string> expected = c.shape(pdf);
            const std::vector<std::string> actual = describe(page, *globBulle::bullePages);
            ASSERT_EQ(actual.size(), expected.size()) << c.code << (pdf ? " with" : " without") << " PDFs";
            for (size_t i = 0; i < expected.size(); ++i)
                EXPECT_TRUE(matches(expected[i], actual[i]))
                    << c.code << (pdf ? " with" : " without") << " PDFs, paragraph " << i << "\n  expected "
                    << expected[i] << "\n  actual   " << actual[i];
        }
    }
    // Page links name a page of the directory as it is written, view links a
    // zone, PDF links a printable sheet (whatever the case of its name).
    void checkLinks(const std::string& code) {
        for (bool pdf : {false, true})
            for (const hyperStringRef& l : links(build(code, pdf))) {
                switch (l->mode) {
                    case helpLink::page: {
                        const auto* entry = globBulle::findPageEntry(l->dest);
                        ASSERT_TRUE(entry) << code << " -> " << l->dest;
                        EXPECT_EQ(l->dest, entry->code) << code;
                        break;
                    }
                    case helpLink::view: EXPECT_TRUE(knownName(zoneKeys, l->dest)) << code << " -> " << l->dest; break;
                    case helpLink::pdf:
                        EXPECT_TRUE(knownName(helpSheets, l->dest)) << code << " -> " << l->dest;
                        break;
                    default: ADD_FAILURE() << code << ": link kind " << l->mode;
                }
            }
    }
};

}  // namespace pageshapes
