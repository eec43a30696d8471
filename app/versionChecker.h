#pragma once
// The client of the update check: sends the version request to the maker's
// service and takes its answer. One instance for the run, globApp::vChecker.
//
// Phases: 0 no request sent yet; 1 sent, waiting; 2 answer received;
// 3 failed (an HTTP status of 300 or more, an error of the client, the
// time-out). The Help item sends a new request in phases 0 and 3.
#include <cstdint>
#include <memory>
#include <string>

#include "app/downloadManager.h"

class versionChecker : public downloadNotifiable, public std::enable_shared_from_this<versionChecker> {
public:
    static constexpr int32_t kPhaseIdle = 0;
    static constexpr int32_t kPhaseWaiting = 1;
    static constexpr int32_t kPhaseAnswered = 2;
    static constexpr int32_t kPhaseFailed = 3;

    static std::shared_ptr<versionChecker> make() { return std::make_shared<versionChecker>(); }

    int32_t inProcess_0not_1progress_2finish = kPhaseIdle;
    // The request under way was asked for by the user: an up-to-date answer
    // and a failure with a code of 300 or more are then reported.
    bool sorryWindowDisplay = false;

    // Sends the version request through globApp::dlManager; without a
    // network, says so and stays in its phase.
    void readVersionFromSite(bool sorryWindowDisplay);
    int32_t currentPhase() const { return inProcess_0not_1progress_2finish; }

    void downloadComplete(const std::string& url, const std::string& content, int32_t httpStatus) override;
    void downloadProgress(int32_t bytesReceived, int32_t totalBytes, const std::string& newData) override;
    void error(int32_t code) override;
};
using versionCheckerRef = std::shared_ptr<versionChecker>;
