#pragma once
// The seven card sheets of a story as zone views: their makers, registered
// in the story's zone-view registry by view identifier key.
namespace LiDB {

// The schedule, project, characters, objects, places, vocabulary and
// strategies sheets, each made from the link step's arguments.
void registerSheetMakers();

}  // namespace LiDB
