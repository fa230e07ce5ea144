/*
 * Desktop versions of the analytics, social and attribution services, which send nothing over a
 * network themselves. Calls that report something go to record, with their arguments; questions go
 * to admit and are then answered from the profile. No answer is stored here, so a change to the
 * profile shows in the next call.
 */
#include "device/analytics.h"
#include "device/desktop/profile.h"
#include "device/desktop/switchboard.h"

namespace device {
namespace {

class DesktopAnalytics : public Analytics {
public:
    void progressionEvent(ProgressionStatus status, const std::string& progression) override {
        record("analytics.progressionEvent", status, progression);
    }
    void designEvent(const std::string& id) override { record("analytics.designEvent", id); }
    void errorEvent(Severity severity, const std::string& message) override {
        record("analytics.errorEvent", severity, message);
    }
    void setCustomDimension(int dimension, const std::string& value) override {
        record("analytics.setCustomDimension", dimension, value);
    }

    bool isRemoteConfigReady() const override { return answers("analytics.isRemoteConfigReady").ready; }
    std::string remoteText(const std::string& key, const std::string& fallback) const override {
        const auto& analytics = answers("analytics.remoteText");
        // Until the profile says ready, the fallback wins even over a key that has a value there;
        // afterwards it serves as the default for the lookup.
        return analytics.ready ? analytics.values.get(key, fallback) : fallback;
    }
    std::string abTestingId() const override { return answers("analytics.abTestingId").abTestingId; }
    std::string abTestingVariantId() const override {
        return answers("analytics.abTestingVariantId").abTestingVariantId;
    }

private:
    // The one way to the analytics answers, so that no question can be answered without passing
    // admit under its own name.
    static const Profile::AnalyticsAnswers& answers(std::string_view question) {
        admit(question);
        return profile().analytics;
    }
};

class DesktopSocial : public Social {
public:
    bool isInitialized() const override {
        admit("social.isInitialized");
        return profile().social.ready;
    }
    void appEvent(const std::string& name, const std::map<std::string, int>& parameters) override {
        std::string event = name;
        // Flattened into one string for the record. The map is sorted by key, so `level_end` with
        // score 5 and level 3 gives `level_end level=3 score=5`, whatever order they were added
        // in.
        for (const auto& [key, value] : parameters) event += engine::formatText(" {}={}", key, value);
        record("social.appEvent", event);
    }
};

class DesktopAttribution : public Attribution {
public:
    std::string installId() const override {
        admit("attribution.installId");
        return profile().attribution.installId;
    }
};

}  // namespace

// Repeats the enumerators of the header, so a value added there has to be added here as well.
ENUM(ProgressionStatus, Start, Complete, Fail);
ENUM(Severity, Info, Warning, Error, Critical);

Analytics& analytics() {
    return engine::service<DesktopAnalytics>();
}

Social& social() {
    return engine::service<DesktopSocial>();
}

Attribution& attribution() {
    return engine::service<DesktopAttribution>();
}

}  // namespace device
