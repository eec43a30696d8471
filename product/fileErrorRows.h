#pragma once
// The rows of the read-error and write-error boxes (product/data/fileTexts.tsv,
// keys "fileBox..."), kept here as well: the box that says the text table
// itself cannot be read has no table to take them from.
namespace globDrel {

// Defines the rows (globDrel::def), in both languages, as the table holds them.
void defineFileErrorRows();

}  // namespace globDrel
