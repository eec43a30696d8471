/*
 * Defines the headings and advice of the file error boxes through def, in English and French,
 * without reading any data file.
 */
#include "product/fileErrorRows.h"

#include "product/globDrelTexts.h"

namespace globDrel {

void defineFileErrorRows() {
    // Both headings stop at an opening bracket in either language; keep it when rewording.
    def("fileBoxReadHeading", "Cannot read the file [", "Impossible de lire le fichier [");
    def("fileBoxWriteHeading", "Cannot write the file [", "Impossible d'écrire dans le fichier [");
    def("fileBoxAccess", "This may be because of access restrictions, or because the file belongs to another user.",
        "Cela vient peut-être de restrictions d'accès, ou le fichier appartient à un autre utilisateur.");
    def("fileBoxReadAdvice", "Please choose another file.", "Choisis un autre fichier.");
    def("fileBoxWriteAdvice", "Please try saving it under another name or in another place.",
        "Enregistre-le plutôt sous un autre nom ou à un autre endroit.");
}

}  // namespace globDrel
