/*
 * Interfaces for reporting what happens in the game and for asking what the outside services know.
 * Callers reach each one through its accessor function at the end and see only the abstract class,
 * so a platform supplies its own implementation by defining those accessors.
 */
#pragma once

#include <map>
#include <string>

#include "engine/scene/run.h"

namespace device {

enum class ProgressionStatus { Start, Complete, Fail };
enum class Severity { Info, Warning, Error, Critical };

/// The game-analytics service.
class Analytics : public engine::Service {
public:
    virtual void progressionEvent(ProgressionStatus status, const std::string& progression) = 0;
    virtual void designEvent(const std::string& id) = 0;
    virtual void errorEvent(Severity severity, const std::string& message) = 0;
    /// `dimension` is 1 or 2.
    virtual void setCustomDimension(int dimension, const std::string& value) = 0;

    // On desktop, remoteText answers with the fallback as long as this is false, so a fallback
    // received early does not mean that the key has no value.
    virtual bool isRemoteConfigReady() const = 0;
    virtual std::string remoteText(const std::string& key, const std::string& fallback = "") const = 0;
    virtual std::string abTestingId() const = 0;
    virtual std::string abTestingVariantId() const = 0;
};

/// The social network's app events.
class Social : public engine::Service {
public:
    virtual bool isInitialized() const = 0;
    virtual void appEvent(const std::string& name, const std::map<std::string, int>& parameters) = 0;
};

/// Knows where an install came from.
class Attribution : public engine::Service {
public:
    virtual std::string installId() const = 0;
};

Analytics& analytics();
Social& social();
Attribution& attribution();

}  // namespace device
