#pragma once

#include "engine/render/texture.h"
#include "game/util/generator.h"

namespace quellor {

/// Photographs the scene's cameras at fixed sizes, into files: on the key K, on request, or when enabled.
class ScreenshotRecorder : public Generator {
public:
    /// RAW is the bare pixels, bottom row first.
    enum class Format { RAW, JPG, PNG, PPM };

    List<int> captureWidths, captureHeights;  ///< Paired by position.
    Ref<Object> hideObject;                   ///< Optional; left out of the pictures.
    bool optimizeForManyScreenshots = true;   ///< Keeps the last picture's buffers.
    bool waitForEndOfFrame = false;
    Format format = Format::PPM;
    std::string folder;                      ///< Empty for screenshots/ beside the saved game.
    bool captureScreenshotOnUpdate = false;  ///< A request, which the next frame takes up.
    bool transparentBackground = false;      ///< The main camera stays clear afterwards.
    bool onlyCaptureMainCamera = false;
    bool useKeyboardShortcuts = true;
    std::string overrideFileName;  ///< In place of the numbered names; it replaces a file of that name.
    bool selectCreatedAsset = false;
    bool captureOnEnabled = false;
    float delayBeforeCaptureOnEnabled = 0;

    Rect rect;
    std::unique_ptr<RenderTexture> renderTexture;
    Bitmap screenShot;
    int counter = 0;  ///< The next picture's number.

    void generate() override { start(doCaptureScreenshot()); }
    void clearGenerated() override {}
    /// One picture of each size. The files are written on threads of their own, at the latest when the run ends.
    void CaptureScreenshot();
    /// The next numbered path that no file has.
    std::string uniqueFilename(int width, int height);

protected:
    void OnEnable() override;
    void OnUpdate() override;

private:
    Routine doCaptureOnEnabled();
    Routine doCaptureScreenshot();
    void capture(int width, int height);
    void renderCameras() const;
    void useDefaultFolder(int width, int height);
    std::string extension() const;
    std::vector<uint8_t> encode() const;
};

}  // namespace quellor
