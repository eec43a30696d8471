// The story's stored version and permanent data, and what a save writes.
#include "foundation/trace.h"
#include "platform/base/Strings.h"
#include "product/globDrelTexts.h"
#include "fileboxes/questionBoxes.h"
#include "story/drelDocument.h"
#include "story/globVersion.h"

namespace {

// The sentence with the stored version in brackets before its final mark:
// "…plus ancienne (0.9).", "…plus récente (2.0) !" (the space, plain or
// no-break, stays before the mark).
std::string withVersion(const std::string& sentence, const std::string& version) {
    size_t mark = sentence.size();
    while (mark > 0 && (sentence[mark - 1] == '.' || sentence[mark - 1] == '!' || sentence[mark - 1] == '?')) --mark;
    size_t space = mark;
    // The no-break space is two bytes in UTF-8, hence the step of 2. The size test leaves a
    // sentence without a final mark alone, so its brackets go at the very end.
    if (space >= 2 && sentence.compare(space - 2, 2, "\xC2\xA0") == 0 && space < sentence.size()) space -= 2;
    else if (space >= 1 && sentence[space - 1] == ' ' && space < sentence.size()) space -= 1;
    // For "Old !" the mark is at 4 and the space at 3, which gives "Old (2.0) !".
    return sentence.substr(0, space) + " (" + version + ")" + sentence.substr(space);
}

}  // namespace

// The language is read from permData, so that list comes first. A declined version does not end
// this method; linkStuff tests errorReadingDoc once it returns. chooseFirstView later fills
// savedActive, which starts with view 0.
void drelDocument::linkStuffVersLang() {
    linkStuffAppVersion();
    permData = linkStuffPermData(stuff);
    docLang = getDocumentLanguage(permData);
    savedActive = bVContext::make(0, bVContext::kKeepPage);
}

void drelDocument::linkStuffAppVersion() {
    using globDrel::MU;
    const std::string& format = globApp::theDocumentFormatVersion;
    docAppVersion = stuff->at("APP_VERSION").objectAs<pPlainString>();
    if (!docAppVersion) {
        docAppVersion = pPlainString::make();
        stuff->setAt("APP_VERSION", plat::Variant(docAppVersion));
        // A story read from a file without a version record is stamped 1.0.4 and still goes
        // through the comparison below; one with no file takes the running format.
        if (f && f->vf) {
            docAppVersion->text = "1.0.4";
            trace::put("OLDER DOCUMENT < 1.0.6");
        } else {
            docAppVersion->text = format;
            trace::put("NEW DOCUMENT");
        }
    }
    // Only major and minor count: the third number never stops an opening.
    const int32_t stored = globApp::calcVersion2Integer(docAppVersion->text) / 100;
    // Whole division drops the last two digits: 10004 and 10006 both become 100 and count as
    // equal.
    const int32_t running = globApp::docVersionBigInt / 100;
    const std::string stamped = docAppVersion->text.str();
    // The running version is shown as everywhere else ("1.0.0"); the stored
    // text stays as it is.
    const std::string shown = globApp::versionText(globApp::versionNumbers(format));
    if (stored < running) {
        trace::put("%%%%%%%%%%%%======= W A R N I N G ======%%%%%%%%%%");
        trace::put("OPENING DOCUMENT FROM AN OLDER APP");
        trace::put("DOCV = " + plat::Str(int64_t(stored)));
        trace::put("APPV = " + plat::Str(int64_t(running)));
        // This box has a single button and its answer is not used: an older story opens in any
        // case, as a template.
        fileUtils::queryDialog(withVersion(MU("docV<appV"), stamped), MU("currentVersion") + shown + ". " + MU("asTemplate"),
                               " OK ", "", "");
        openAsTemplate = true;
    } else if (stored > running) {
        const std::string text = withVersion(MU("docV>appV"), stamped);
        const std::string explanation = MU("currentVersion") + shown + ". " + MU("prob&instab");
        trace::put("-----------------------------------");
        trace::put(text);
        trace::put(explanation);
        trace::put("-----------------------------------");
        // Only answer 1, the first button, goes on; any other answer counts as declining.
        if (fileUtils::queryDialog(text, explanation, MU("bContinuer"), MU("bAnnuler"), "") != 1) {
            // Declined: nothing is built and the stored version stays as read.
            errorReadingDoc = true;
            return;
        }
        openAsTemplate = true;
    } else {
        trace::put("The document is of the same version as the application!!  ");
        trace::put("   " + plat::Str(int64_t(stored)) + "  =  " + format);
        trace::put("");
    }
    // Reached by an older, an equal or an accepted newer story, so each of them carries the
    // running format from here on.
    docAppVersion->text = format;
}

// Also called by importRecords with the other story's root, so it must work on the root it is
// given and not on stuff.
ddArrayRef drelDocument::linkStuffPermData(const ddStuffRef& root) {
    plat::require(root, "drelDocument.linkStuffPermData: no root object");
    ddArrayRef data = root->at("PERM_DATA", plat::Variant(ddArray::make())).objectAs<ddArray>();
    if (!data) {
        // A damaged story holds something else there: start afresh.
        trace::put("drelDocument: the value under PERM_DATA is not a list; a new one replaces it");
        data = ddArray::make();
        root->setAt("PERM_DATA", plat::Variant(data));
    }
    data->setOups(std::static_pointer_cast<drelDocument>(shared_from_this()));
    // Entry 0 is the active view's identifier and entry 1 the language. An empty list becomes 0
    // and the application's language, so nothing is translated; a list holding only 7 becomes 7
    // and -1, which translationSource turns into 1, French.
    if (data->uBound() < 0) {
        trace::put("pData IS EMPTY!!!!");
        data->append(0);
        data->append(globDrel::theApplicationLanguage);
    } else if (data->uBound() < 1) {
        trace::put("pData IS OLD ! no language information...");
        data->append(-1);
    }
    trace::put("pData = " + data->toStr());
    return data;
}

// Needs the second entry that linkStuffPermData guarantees. A number without a dictionary is only
// traced and is returned unchanged; translationSource settles it later.
int32_t drelDocument::getDocumentLanguage(const ddArrayRef& data) {
    int32_t lang = data->get(1);
    if (!globDrel::isDictionaryExist(lang))
        trace::put("The Dictionary of the language of the document doesn't exist!!!!  docLang=" +
                   plat::Str(int64_t(lang)));
    if (lang == 0)
        trace::put("This document was made in ENGLISH!!");
    else if (lang == 1)
        trace::put("Ce document a été créé en FRANÇAIS!!");
    else
        trace::put("DocLang ?? " + plat::Str(int64_t(lang)));
    trace::put("");
    return lang;
}

void drelDocument::prepareSerialize(ddArray* list) {
    // The list is known by its address, so any other list, or a null one, goes to the base class.
    if (list && list == permData.get()) {
        while (permData->uBound() < 1) permData->append(0);
        kivViewRef current = view();
        // With no current view 0 is stored, and chooseFirstView then falls back to the wriprocView
        // sheet at the next opening.
        permData->a[0] = current ? current->pID() : 0;
        // The application's language is written and not docLang, because translateContent has
        // already moved the views' content to it on opening.
        permData->a[1] = globDrel::theApplicationLanguage;
        return;
    }
    kivDocument::prepareSerialize(list);
}
