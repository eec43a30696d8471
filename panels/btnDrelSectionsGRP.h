#pragma once
// The zone button of a group of sibling card sheets (the sheets that the
// tabs of one zone switch between). It is greyed while any sheet of its
// group is current, and brings back the sheet that was current last (the
// first one until a sheet of the group has been current).
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "panels/btnDrelSections.h"

class btnDrelSectionsGRP;
using btnDrelSectionsGRPRef = std::shared_ptr<btnDrelSectionsGRP>;

class btnDrelSectionsGRP : public btnDrelSections {
public:
    btnDrelSectionsGRP(const std::shared_ptr<drelDocument>& document, const std::string& iconKey,
                       const std::string& shadowKey, int32_t first, int32_t second, int32_t third,
                       const std::string& tip);
    // Three sheets.
    static btnDrelSectionsGRPRef make(const std::shared_ptr<drelDocument>& document, const std::string& iconKey,
                                      const std::string& shadowKey, int32_t first, int32_t second, int32_t third,
                                      const std::string& tip) {
        return std::make_shared<btnDrelSectionsGRP>(document, iconKey, shadowKey, first, second, third, tip);
    }
    // Two sheets: the second stands at indices 1 and 2.
    static btnDrelSectionsGRPRef make(const std::shared_ptr<drelDocument>& document, const std::string& iconKey,
                                      const std::string& shadowKey, int32_t first, int32_t second,
                                      const std::string& tip) {
        return std::make_shared<btnDrelSectionsGRP>(document, iconKey, shadowKey, first, second, second, tip);
    }

    bVContextRef viewInfo() override;
    void checkInactive(const uiEventRef& ev) override;

    std::array<bVContextRef, 3> grpViews{};
    int32_t vCUR = 0;  // the member current last
};
