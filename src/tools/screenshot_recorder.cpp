/*
 * Renders the scene's cameras to a texture for each requested size, corrects the alpha, encodes
 * the pixels and writes them to a file. The key, the field and the delayed start all end in
 * CaptureScreenshot(), which calls capture() once per size. Rendering, reading back and encoding
 * happen on the calling thread, and just the file's writing goes to another. PictureWriters holds
 * those threads' futures, so that names still being written count as taken and shutdown waits for
 * them.
 */
#include "tools/screenshot_recorder.h"

#include <future>

#include "engine/assets/content_files.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/settings.h"
#include "game/util/transform_utils.h"
#include "tools/tool_files.h"

namespace quellor {
namespace {

namespace fs = std::filesystem;

constexpr int LONGEST_SIDE = 8192;

// Runs on its own thread. std::async stores the arguments it was given, so these references hold
// until the function returns.
void writePicture(const std::string& filename, const std::string& fileHeader, const std::vector<uint8_t>& fileData) {
    guarded("Could not write a screenshot: ", [&] {
        writeFile(filename, fileHeader + std::string(asText(fileData)));
        logInfo("Wrote screenshot {} of size {}", filename, fileData.size());
    });
}

/// The files that are being written. Dropping a future waits for its thread.
struct PictureWriters : Service {
    std::map<std::string, std::future<void>> pending;

    void write(const std::string& filename, std::string fileHeader, std::vector<uint8_t> fileData) {
        // An earlier picture for the same file goes first.
        std::erase_if(pending, [&](const auto& entry) {
            // Also sheds writers that have finished, as they are otherwise kept until shutdown; a
            // wait of zero just asks for the state.
            return entry.first == filename ||
                   entry.second.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        });
        // emplace() would leave an existing entry in place, so it depends on the removal above.
        pending.emplace(filename, std::async(std::launch::async, writePicture, filename, std::move(fileHeader),
                                             std::move(fileData)));
    }

    bool isTaken(const std::string& filename) const {
        std::error_code ignored;
        // The pending list covers a file that its thread has not created yet. If the disk cannot
        // be queried, the name counts as free.
        return pending.contains(filename) || fs::exists(filename, ignored);
    }

    // Clearing blocks until the last thread is done, so pictures under way are not cut short by
    // the exit.
    void OnShutdown() override { pending.clear(); }
};

/// Keeps an object, if there is one, inactive while it lives.
class Hidden {
public:
    explicit Hidden(Ref<Object> hidden) : object(std::move(hidden)) {
        if (object) object->setActive(false);
    }
    // A copy would switch the object back on when it died, while the original still meant to hide
    // it.
    Hidden(const Hidden&) = delete;
    ~Hidden() {
        if (object) object->setActive(true);
    }

private:
    Ref<Object> object;
};

/// Undoes a render texture's multiplication by alpha, or else makes the picture opaque.
void settleAlpha(Bitmap& picture, bool keepsAlpha) {
    const std::span<uint8_t> bytes = picture.bytes();
    // Each pixel is four bytes with alpha last.
    for (size_t at = 0; at < bytes.size(); at += 4) {
        uint8_t& alpha = bytes[at + 3];
        if (!keepsAlpha) alpha = 255;
        // Zero would be a divisor below, and 255 would change nothing.
        if (alpha == 0 || alpha == 255) continue;
        // A stored 64 at alpha 128 becomes 64 * 255 / 128 = 127. The cap is for channels greater
        // than their alpha: 200 at alpha 100 would give 510, which does not fit a byte.
        for (uint8_t& channel : bytes.subspan(at, 3)) channel = uint8_t(std::min(255, channel * 255 / alpha));
    }
}

}  // namespace

ENUM(ScreenshotRecorder::Format, RAW, JPG, PNG, PPM);
COMPONENT(ScreenshotRecorder, Generator,
          FIELDS(captureWidths, captureHeights, hideObject, optimizeForManyScreenshots, waitForEndOfFrame, format,
                 folder, captureScreenshotOnUpdate, transparentBackground, onlyCaptureMainCamera, useKeyboardShortcuts,
                 overrideFileName, selectCreatedAsset, captureOnEnabled, delayBeforeCaptureOnEnabled),
          ACTIONS(CaptureScreenshot));

void ScreenshotRecorder::OnEnable() {
    if (captureOnEnabled) start(doCaptureOnEnabled());
}

void ScreenshotRecorder::OnUpdate() {
    if (useKeyboardShortcuts && input().wasPressed(Key::K)) captureScreenshotOnUpdate = true;
    // The flag is cleared before the capture, so one that fails is not tried again in each later
    // frame.
    if (std::exchange(captureScreenshotOnUpdate, false)) CaptureScreenshot();
}

Routine ScreenshotRecorder::doCaptureOnEnabled() {
    co_await seconds(delayBeforeCaptureOnEnabled);
    CaptureScreenshot();
}

Routine ScreenshotRecorder::doCaptureScreenshot() {
    if (waitForEndOfFrame) co_await endOfFrame();
    CaptureScreenshot();
}

void ScreenshotRecorder::CaptureScreenshot() {
    // Sizes are paired by index, so captureHeights needs at least as many entries as
    // captureWidths.
    for (int i = 0; i < captureWidths.count(); ++i) capture(captureWidths[i], captureHeights[i]);
}

void ScreenshotRecorder::capture(int width, int height) {
    if (std::min(width, height) < 1 || std::max(width, height) > LONGEST_SIDE) {
        throwError("A screenshot's sides must be 1 to {} pixels, not {}x{}", LONGEST_SIDE, width, height);
    }
    rect = {{}, {width, height}};
    renderTexture = std::make_unique<RenderTexture>(width, height);
    renderCameras();
    screenShot = renderTexture->read();
    settleAlpha(screenShot, transparentBackground);

    // Called even when a fixed name replaces the result, because it also fills in an empty
    // `folder`, which the next line needs.
    std::string filename = uniqueFilename(width, height);
    if (!overrideFileName.empty()) filename = fileInFolder(folder, overrideFileName);
    logInfo("Capturing screenshots: {} Filename: {}", folder, filename);
    // A PPM file is this short text followed by plain RGB bytes; the other formats get no header
    // here.
    const std::string fileHeader = format == Format::PPM ? formatText("P6\n{} {}\n255\n", width, height) : "";
    service<PictureWriters>().write(filename, fileHeader, encode());

    if (optimizeForManyScreenshots) return;
    // encode() has already made its own bytes, so the texture and the pixels can go while the file
    // is still being written.
    renderTexture.reset();
    screenShot = {};
}

void ScreenshotRecorder::renderCameras() const {
    // Lives to the end of the function, so the object stays hidden for every camera drawn and
    // comes back on the early return too.
    const Hidden hidden(hideObject);
    const Ref<Camera> main = Camera::main();
    if (transparentBackground) {
        main->clearMode = ClearMode::SolidColor;
        main->backgroundColor = Color::CLEAR;
    }
    main->renderTo(*renderTexture);
    if (onlyCaptureMainCamera) return;
    List<Ref<Camera>> cameras;
    TransformUtils::findAllInScene(cameras, 10);
    for (const Ref<Camera>& camera : cameras) {
        // The main camera has already drawn into this texture, and drawing it again would cover
        // the others.
        if (camera != main) camera->renderTo(*renderTexture);
    }
}

std::vector<uint8_t> ScreenshotRecorder::encode() const {
    if (format == Format::JPG) return screenShot.encodeJpeg();
    if (format == Format::PNG) return screenShot.encodePng();
    if (format == Format::PPM) return screenShot.flippedVertically().rgbBytes();
    // A RAW file has no header, so its reader must know the layout: 100x50 pixels take 20000 bytes
    // with alpha and 15000 without.
    if (transparentBackground) return {screenShot.bytes().begin(), screenShot.bytes().end()};
    return screenShot.rgbBytes();
}

std::string ScreenshotRecorder::extension() const {
    // Indexed by the format's numeric value, so the order must follow that of the enumerators.
    static const List<std::string> EXTENSIONS{"raw", "jpg", "png", "ppm"};
    return EXTENSIONS[static_cast<int>(format)];
}

void ScreenshotRecorder::useDefaultFolder(int width, int height) {
    const std::filesystem::path saves = settings().folder();
    folder = (saves.empty() ? userDataFolder("Quellor") : saves) / "screenshots";
    fs::create_directories(folder);
    const std::string prefix = formatText("screen_{}x{}", width, height);
    // Counting the files already there gives a first guess at a free number. Gaps can make it too
    // low: with 0 and 2 present it starts at 2, which uniqueFilename() finds taken before it
    // settles on 3.
    counter = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        const std::string file = entry.path().filename();
        counter += entry.is_regular_file() && file.starts_with(prefix) && file.ends_with("." + extension());
    }
}

std::string ScreenshotRecorder::uniqueFilename(int width, int height) {
    // The count is taken just when the folder is first filled in; afterwards the counter runs on
    // across sizes.
    if (folder.empty()) useDefaultFolder(width, height);
    while (true) {
        std::string filename = formatText("{}/screen_{}x{}_{}.{}", folder, width, height, counter++, extension());
        if (!service<PictureWriters>().isTaken(filename)) return filename;
    }
}

}  // namespace quellor
