// The story's stored version and permanent data, and what a save writes.
#include "foundation/trace.h"
#include "platform/Strings.h"
#include "product/globDrelTexts.h"
#include "story/drelDocument.h"

void drelDocument::linkStuffVersLang() {
    linkStuffAppVersion();
    permData = linkStuffPermData(stuff);
    docLang = getDocumentLanguage(permData);
    savedActive = bVContext::make(0, bVContext::kKeepPage);
}

void drelDocument::linkStuffAppVersion() {
    docAppVersion = stuff->at("APP_VERSION").objectAs<pPlainString>();
    if (!docAppVersion) {
        docAppVersion = pPlainString::make();
        stuff->setAt("APP_VERSION", plat::Variant(docAppVersion));
        if (f && f->vf) {
            docAppVersion->text = "1.0.4";
            trace::put("OLDER DOCUMENT < 1.0.6");
        } else {
            docAppVersion->text = kFormatVersion;
            trace::put("NEW DOCUMENT");
        }
    }
    docAppVersion->text = kFormatVersion;
}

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

int32_t drelDocument::getDocumentLanguage(const ddArrayRef& data) {
    int32_t lang = data->get(1);
    if (!globDrel::isDictionaryExist(lang))
        trace::put("The Dictionary of the language of the document doesn't exist!!!!  docLang=" +
                   plat::Str(int64_t(lang)));
    if (lang < -1 || lang > 1) {
        // Only -1, 0 and 1 mean something: a crafted story must not make the
        // translation index past the dictionaries.
        trace::put("DocLang " + plat::Str(int64_t(lang)) + " is not a language: it counts as -1");
        lang = -1;
    }
    if (lang == 0)
        trace::put("This document was made in ENGLISH!!");
    else if (lang == 1)
        trace::put("Ce document a été créé en FRANÇAIS!!");
    else
        trace::put("DocLang ?? " + plat::Str(int64_t(lang)));
    trace::put("");
    return lang;
}

void drelDocument::prepareSerialize(const ddSerializableRef& value) {
    if (value && permData && value.get() == static_cast<ddSerializable*>(permData.get())) {
        while (permData->uBound() < 1) permData->append(0);
        kivViewRef current = view();
        permData->a[0] = current ? current->pID() : 0;
        permData->a[1] = globDrel::theApplicationLanguage;
        return;
    }
    kivDocument::prepareSerialize(value);
}
