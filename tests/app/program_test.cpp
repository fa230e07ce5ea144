#include <sys/stat.h>

#include <csignal>

#include "engine/ui/text.h"
#include "support/process.h"
#include "support/scene_test.h"

namespace engine {
namespace {

using testing::HasSubstr;
using Words = std::vector<std::string>;

/// Starts the real program in the scratch folder, which is also its home, with no display and no sound.
class ProgramTest : public SceneTest {
protected:
    ProgramTest() {
        writeContent("sign.yaml", "{base: ui/canvas, children: {Label: {components: [Text, LocalizedText]}}}");
    }

    Process launch(const Words& arguments, const std::string& videoDriver = "") const {
        Words command{"env",
                      "--chdir",
                      scratchFolder(),
                      "DISPLAY=",
                      "WAYLAND_DISPLAY=",
                      "ALSOFT_DRIVERS=null",
                      "SDL_VIDEODRIVER=" + videoDriver,
                      "XDG_DATA_HOME=" + scratchFolder().string(),
                      programFolder() / "quellor"};
        command.insert(command.end(), arguments.begin(), arguments.end());
        return Process(command);
    }
};

TEST_F(ProgramTest, WhatIsWrongIsSaidInOneLineAndNothingIsWritten) {
    writeContent("bad.yaml", "ads: {rewarded: Maybe}");
    writeContent("large.yaml", "# " + std::string(5 << 20, '-') + "\n");
    ASSERT_EQ(mkfifo((scratchFolder() / "pipe.yaml").c_str(), 0600), 0);
    const struct {
        Words arguments;
        const char* complaint;
        const char* videoDriver = "";
    } cases[] = {
        {{"--fast"}, "--fast"},
        {{"--size", "540x"}, "540x960"},
        {{"--size", "0x100"}, "0x100"},
        {{"--device", "absent.yaml"}, "absent.yaml"},
        {{"--device", "bad.yaml"}, "bad.yaml:1"},
        {{"--device", "/dev/null"}, "\"/dev/null\" is not a regular file"},
        {{"--device", "."}, "\".\" is not a regular file"},
        {{"--device", "large.yaml"}, "\"large.yaml\" is larger than 4 MB"},
        {{"--scene", "scenes/absent"}, "scenes/absent", "offscreen"},
        {{}, "no display"},
        {{}, "OpenGL ES 3", "dummy"},
        {{"author", "sign.yaml", "Label", "refresh"}, "--out"},
        {{"author", "levels/absent", ".", "refresh", "--out", "out.yaml"}, "levels/absent"},
        {{"author", "large.yaml", ".", "refresh", "--out", "out.yaml"}, "\"large.yaml\" is larger than 4 MB"},
        {{"author", "sign.yaml", "Label", "refresh", "--out", "pipe.yaml"}, "\"pipe.yaml\" is not a regular file"},
        {{"author", "sign.yaml", "Lapel", "refresh", "--out", "out.yaml"}, "Lapel"},
        {{"author", "sign.yaml", "Label", "polish", "--out", "out.yaml"}, "polish"},
        {{"author", "sign.yaml", "Label", "Text.refresh", "--out", "out.yaml"}, "refresh"},
        {{"author", "sign.yaml", "Label", "refresh", "--set", "strung=1", "--out", "out.yaml"}, "strung"},
        {{"author", "sign.yaml", "Label", "refresh", "--set", "Text.fontSize=big", "--out", "out.yaml"}, "big"},
    };
    for (const auto& [arguments, complaint, videoDriver] : cases) {
        const auto [status, output] = launch(arguments, videoDriver).finish();
        EXPECT_THAT(status, testing::AnyOf(1, 2)) << output;
        EXPECT_THAT(output, HasSubstr(complaint));
        EXPECT_EQ(std::ranges::count(output, '\n'), 1) << output;
    }
    EXPECT_FALSE(resourceExists("out"));
}

TEST_F(ProgramTest, AuthorWritesWhatTheActionMade) {
    const auto [status, output] = launch({"author", "--set", "string=Device/audioAd", "--set", "Text.fontSize=33",
                                          "sign.yaml", "Label", "refresh", "--out", "out.yaml"})
                                      .finish();
    ASSERT_EQ(status, 0) << output;
    const auto label = require<Object>("out")->transform().findChild("Label")->get<Text>();
    EXPECT_EQ(label->text, "Ad");
    EXPECT_EQ(label->fontSize, 33);
}

TEST_F(ProgramTest, ASignalEndsTheGameInGoodOrder) {
    for (int signal : {SIGINT, SIGTERM}) {
        Process game = launch({"--scene", "sign.yaml", "--size", "90x160"}, "offscreen");
        std::string line;
        while (!(line = game.readLine()).empty() && line.find("starts in") == std::string::npos) continue;
        game.signal(signal);
        const auto [status, output] = game.finish();
        EXPECT_EQ(status, 0);
        EXPECT_THAT(output, testing::Not(HasSubstr("error")));
    }
    EXPECT_TRUE(std::filesystem::is_directory(scratchFolder() / "Quellor"));
}

}  // namespace
}  // namespace engine
