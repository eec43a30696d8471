# Read by cpack (CPACK_PROJECT_CONFIG_FILE): the packages' files and members
# are dated as the changelog's entry (Sat, 19 Dec 2026 12:00:00 +0000), so
# that making a package again, or in the other edition's folder, gives the
# same bytes. A date given by the caller is kept.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  set(ENV{SOURCE_DATE_EPOCH} 1797681600)
endif()
