/*
 * Runs the built programs as child processes and judges them by exit status, output and what they
 * leave on disk. The fixture puts sign.yaml in the scratch folder, and launch starts a program
 * there with its environment set by env. Wrong command lines come first, then the folders that the
 * kill trial must refuse or may empty, and last the runs that should succeed. The tests that
 * signal a running game first read its output until it reports its start.
 */
#include <sys/stat.h>

#include <csignal>

#include "engine/assets/content_files.h"
#include "engine/ui/text.h"
#include "support/process.h"
#include "support/scene_test.h"

namespace engine {
namespace {

using testing::HasSubstr;
using Words = std::vector<std::string>;

// The two tell apart how far a program got: "--size 540x" ends with 2 as a bad argument, while
// bad.yaml, which can be read but holds a wrong value, ends with 1.
constexpr int FAILURE = 1;
constexpr int USAGE_ERROR = 2;

/// Starts a real program, the first word, in the scratch folder, which is also its home, with no display and no sound.
class ProgramTest : public SceneTest {
protected:
    // The author cases act on Label in this file. It also serves as a plain file where a folder is
    // expected, as in "--save-dir sign.yaml".
    ProgramTest() {
        writeContent("sign.yaml", "{base: ui/canvas, children: {Label: {components: [Text, LocalizedText]}}}");
    }

    // With both display variables blank and no driver named, the game finds no screen, which the
    // "no display" case relies on. Pass "offscreen" for a run that has to get as far as loading a
    // scene.
    Process launch(const Words& words, const std::string& videoDriver = "") const {
        // env reads its own options first, then the assignments, and takes the next word as the
        // program, so this order has to stay. The settings reach the child alone and leave the
        // test's own environment as it was.
        Words command{"env",
                      "--chdir",
                      scratchFolder(),
                      "DISPLAY=",
                      "WAYLAND_DISPLAY=",
                      "ALSOFT_DRIVERS=null",
                      "SDL_VIDEODRIVER=" + videoDriver,
                      "XDG_DATA_HOME=" + scratchFolder().string(),
                      programFolder() / words.front()};
        // The first word has already gone in as the program's path, so copying starts at the
        // second. The list must therefore hold at least one word.
        command.insert(command.end(), words.begin() + 1, words.end());
        return Process(command);
    }
};

TEST_F(ProgramTest, WhatIsWrongIsSaidInOneLineAndNothingIsWritten) {
    writeContent("bad.yaml", "ads: {rewarded: Maybe}");
    // 5 << 20 dashes make 5 MiB, above the 4 MB that the complaint names. They form a YAML
    // comment, so size is the one reason to refuse this file.
    writeContent("large.yaml", "# " + std::string(5 << 20, '-') + "\n");
    // The length of 3 is needed: without it the string would end at its leading zero byte and the
    // file would be empty.
    writeContent("nul.yaml", std::string("\0\1\xff", 3));
    // Opening a pipe for writing blocks until something reads it, so a program that opened its
    // output before checking the kind of file would hang here instead of complaining.
    ASSERT_EQ(mkfifo((scratchFolder() / "pipe.yaml").c_str(), 0600), 0);
    const struct {
        Words command;
        int status;
        const char* complaint;
        const char* videoDriver = "";
    } cases[] = {
        {{"quellor", "--fast"}, USAGE_ERROR, "--fast"},
        {{"quellor", "--size", "540x"}, USAGE_ERROR, "540x960"},
        {{"quellor", "--size", "0x100"}, USAGE_ERROR, "0x100"},
        {{"quellor", "--device", "absent.yaml"}, USAGE_ERROR, "absent.yaml"},
        {{"quellor", "--device", "bad.yaml"}, FAILURE, "bad.yaml:1"},
        {{"quellor", "--device", "/dev/null"}, USAGE_ERROR, "\"/dev/null\" is not a regular file"},
        {{"quellor", "--device", "."}, USAGE_ERROR, "\".\" is not a regular file"},
        {{"quellor", "--device", "large.yaml"}, USAGE_ERROR, "\"large.yaml\" is larger than 4 MB"},
        {{"quellor", "--device", "nul.yaml"}, FAILURE, "nul.yaml:1: expected text, found \"\\x00\""},
        {{"quellor", "--scene", "scenes/absent"}, FAILURE, "scenes/absent", "offscreen"},
        {{"quellor", "--scene", "/dev/zero"}, USAGE_ERROR, "--scene: \"/dev/zero\" is not a regular file"},
        {{"quellor", "--scene", "/proc/version"}, USAGE_ERROR, "\"/proc/version\" is not a .yaml file"},
        {{"quellor", "--scene", "nul.yaml"}, FAILURE, "nul.yaml:1: expected text, found \"\\x00\"", "offscreen"},
        {{"quellor", "--save-dir", "/dev/zero"}, USAGE_ERROR, "--save-dir: \"/dev/zero\" is not a folder"},
        {{"quellor", "--save-dir", "sign.yaml"}, USAGE_ERROR, "\"sign.yaml\" is not a folder"},
        {{"quellor", "--save-dir", "sign.yaml/saves"}, USAGE_ERROR, "\"sign.yaml/saves\" cannot be made"},
        // A file cannot be made there even by an administrator, who may write where the permissions say no.
        {{"quellor", "--save-dir", "/proc/self"}, USAGE_ERROR, "nothing can be written in \"/proc/self\""},
        {{"quellor"}, FAILURE, "no display"},
        {{"quellor"}, FAILURE, "OpenGL ES 3", "dummy"},
        {{"quellor", "author", "sign.yaml", "Label", "refresh"}, USAGE_ERROR, "--out"},
        {{"quellor", "author", "levels/absent", ".", "refresh", "--out", "out.yaml"}, FAILURE, "levels/absent"},
        {{"quellor", "author", "large.yaml", ".", "refresh", "--out", "out.yaml"}, USAGE_ERROR, "larger than 4 MB"},
        {{"quellor", "author", "/dev/zero", ".", "refresh", "--out", "out.yaml"}, USAGE_ERROR, "not a regular file"},
        {{"quellor", "author", "sign.yaml", "Label", "refresh", "--out", "pipe.yaml"},
         USAGE_ERROR,
         "\"pipe.yaml\" is not a regular file"},
        {{"quellor", "author", "sign.yaml", "Lapel", "refresh", "--out", "out.yaml"}, FAILURE, "Lapel"},
        {{"quellor", "author", "sign.yaml", "Label", "polish", "--out", "out.yaml"}, FAILURE, "polish"},
        {{"quellor", "author", "sign.yaml", "Label", "Text.refresh", "--out", "out.yaml"}, FAILURE, "refresh"},
        {{"quellor", "author", "sign.yaml", "Label", "refresh", "--set", "strung=1", "--out", "out.yaml"},
         FAILURE,
         "strung"},
        {{"quellor", "author", "sign.yaml", "Label", "refresh", "--set", "Text.fontSize=big", "--out", "out.yaml"},
         FAILURE,
         "big"},
        {{"quellor-playthrough", "--fast"}, USAGE_ERROR, "--fast"},
        {{"quellor-playthrough", "--size", "0x100"}, USAGE_ERROR, "--size"},
        {{"quellor-playthrough", "--levels", "3-1"}, USAGE_ERROR, "--levels"},
        {{"quellor-fuzz", "--seconds", "0"}, USAGE_ERROR, "--seconds"},
        {{"quellor-fuzz", "--readers", "command", "bogus"}, USAGE_ERROR, "bogus"},
        {{"quellor-fuzz", "--keep", "sign.yaml"}, FAILURE, "sign.yaml"},
        {{"quellor-kill-trial", "--kills", "0"}, USAGE_ERROR, "--kills"},
        {{"quellor-kill-trial", "--longest"}, USAGE_ERROR, "--longest"},
        {{"quellor-kill-trial", "--folder", "sign.yaml"}, USAGE_ERROR, "sign.yaml\" is not a folder"},
    };
    // The cases share one scratch folder and run in order, so a file left by one would still be
    // there for the next and for the check after the loop.
    for (const auto& [command, status, complaint, videoDriver] : cases) {
        const auto [actualStatus, output] = launch(command, videoDriver).finish();
        EXPECT_EQ(actualStatus, status) << testing::PrintToString(command) << ": " << output;
        EXPECT_THAT(output, HasSubstr(complaint));
        // One newline exactly: a second message or a usage text after the right complaint fails
        // the case too.
        EXPECT_EQ(std::ranges::count(output, '\n'), 1) << output;
    }
    // The author cases that get as far as an output file name out.yaml, so finding it would mean
    // that a failed run had written something.
    EXPECT_FALSE(resourceExists("out"));
}

/// Every file and folder under `folder`, each with its kind, time and bytes, and when the folder itself last changed;
/// empty when there is no such folder.
std::map<std::string, std::string> lookInto(const std::filesystem::path& folder) {
    // The iterator below would throw on a missing folder.
    if (!std::filesystem::is_directory(folder)) return {};
    // A folder's own time changes when an entry is added or removed, so even a file that was made
    // and deleted again shows up as a difference.
    std::map<std::string, std::string> seen{
        {".", std::to_string(std::filesystem::last_write_time(folder).time_since_epoch().count())}};
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        // The status is that of a link itself, so a link is noted as a link and its target's bytes
        // are not read. The time on the next lines does follow the link, so a write through it
        // still shows.
        const auto status = entry.symlink_status();
        std::string& what = seen[entry.path().lexically_relative(folder)];
        what = formatText("{} {}", int(status.type()), entry.last_write_time().time_since_epoch().count());
        // Reading is kept to regular files, since a pipe could block and a folder has no bytes to
        // read.
        if (std::filesystem::is_regular_file(status)) what += " " + readFile(entry.path());
    }
    return seen;
}

TEST_F(ProgramTest, TheKillTrialRefusesAFolderThatHoldsWhatItDidNotMakeAndTouchesNothingInIt) {
    const std::string MARK = "made-by-the-kill-trial";
    // Four folders, each to be refused for its own reason: mine has stray files and no mark,
    // player has a save but no mark, marked has the mark and one file too many, and linked has the
    // mark but a link in place of the save.
    writeContent("mine/dummy.txt", "mine");
    writeContent("mine/sub/other.txt", "mine too");
    writeContent("player/settings.db", "a player's own save");
    writeContent("marked/" + MARK, "");
    writeContent("marked/settings.db", "");
    writeContent("marked/notes.txt", "mine");
    writeContent("linked/" + MARK, "");
    // The target is resolved from linked/, so it leads to player/settings.db. A trial that took
    // the link for its own save would write into the player's.
    std::filesystem::create_symlink("../player/settings.db", scratchFolder() / "linked/settings.db");
    // mine has two stray entries and the order of a directory listing is not fixed, so its
    // complaint is matched without a name.
    const struct {
        const char* folder;
        const char* complaint;
    } cases[] = {
        {"mine", "holds "},
        {"player", "holds a save that the trial did not make"},
        {"marked", "holds notes.txt, which the trial did not make"},
        {"linked", "holds settings.db, which the trial did not make"},
    };
    for (const auto& [folder, complaint] : cases) {
        // The picture is taken before the launch and compared after it, so a refusal that first
        // deleted, touched or added something fails even if its message is right.
        const auto before = lookInto(scratchFolder() / folder);
        const auto [status, output] = launch({"quellor-kill-trial", "--folder", folder, "--kills", "1"}).finish();
        EXPECT_EQ(status, USAGE_ERROR) << folder << ": " << output;
        EXPECT_THAT(output, HasSubstr(complaint));
        EXPECT_EQ(std::ranges::count(output, '\n'), 1) << output;
        EXPECT_EQ(lookInto(scratchFolder() / folder), before) << folder;
    }

    // What a trial left, the journal of a save cut short and a damaged save set aside among it, goes; the mark stays.
    writeContent("earlier/" + MARK, "");
    for (const char* file : {"settings.db", "settings.db-journal", "settings.db.damaged-1"})
        writeContent(std::string("earlier/") + file, "old");
    const std::string output =
        launch({"quellor-kill-trial", "--folder", "earlier", "--kills", "1", "--longest", "0"}).finish().output;
    EXPECT_THAT(output, testing::Not(HasSubstr("did not make")));
    // A map is sorted by key and "." comes before "m", so the order is fixed. ElementsAre also
    // demands that nothing else is there, which shows that the three old files and anything the
    // new run made are gone.
    EXPECT_THAT(lookInto(scratchFolder() / "earlier"), testing::ElementsAre(testing::Key("."), testing::Key(MARK)));
}

TEST_F(ProgramTest, AuthorWritesWhatTheActionMade) {
    // --set stands before the plain words and --out after them, so options must be accepted on
    // both sides. The first setting is a bare field name, the second is led by its component.
    const auto [status, output] = launch({"quellor", "author", "--set", "string=Device/audioAd", "--set",
                                          "Text.fontSize=33", "sign.yaml", "Label", "refresh", "--out", "out.yaml"})
                                      .finish();
    // Stops here on failure, since out.yaml would not be there to load.
    ASSERT_EQ(status, 0) << output;
    // Loading the result as an object shows that the written file is valid content. The text is
    // what refresh made of the key, and the 33 shows that a value set beforehand is saved along
    // with it.
    const auto label = require<Object>("out")->transform().findChild("Label")->get<Text>();
    EXPECT_EQ(label->text, "Ad");
    EXPECT_EQ(label->fontSize, 33);
}

TEST_F(ProgramTest, ASignalEndsTheGameInGoodOrder) {
    for (int signal : {SIGINT, SIGTERM}) {
        Process game = launch({"quellor", "--scene", "sign.yaml", "--size", "90x160"}, "offscreen");
        // A signal sent before the game is up could end it by the default action, with another
        // status. An empty line ends the wait as well, so a game that stops early fails at the
        // checks below.
        std::string line;
        while (!(line = game.readLine()).empty() && line.find("starts in") == std::string::npos) continue;
        game.signal(signal);
        const auto [status, output] = game.finish();
        EXPECT_EQ(status, 0);
        EXPECT_THAT(output, testing::Not(HasSubstr("error")));
    }
    // No --save-dir was given, so the saves go under XDG_DATA_HOME, which launch points at the
    // scratch folder.
    EXPECT_TRUE(std::filesystem::is_directory(scratchFolder() / "Quellor"));
}

TEST_F(ProgramTest, AMissingSaveFolderIsMadeAtStartAndLeftEmpty) {
    // Neither saves nor saves/new exists yet, so the parent has to be made as well.
    Process game =
        launch({"quellor", "--scene", "sign.yaml", "--size", "90x160", "--save-dir", "saves/new"}, "offscreen");
    std::string line;
    while (!(line = game.readLine()).empty() && line.find("starts in") == std::string::npos) continue;
    // Looked at while the game still runs: after the signal, a save made on the way out could fill
    // the folder.
    EXPECT_TRUE(std::filesystem::is_empty(scratchFolder() / "saves/new"));
    game.signal(SIGTERM);
    EXPECT_EQ(game.finish().status, 0);
}

}  // namespace
}  // namespace engine
