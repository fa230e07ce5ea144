/*
 * Drives the pose tools through their scenes as a user would, with taps, keys and text fields, and
 * then reads the state of their components. The browser tests search by tag, pick results and edit
 * tags. The capture tests write pose records from the avatars in a scene, and the viewer test
 * steps through poses. Where saving matters, a test calls restart() and loads the records again,
 * so that it sees what was stored and not what was in memory.
 */
#include "engine/render/renderer.h"
#include "support/game_test.h"
#include "tools/poses/pose_buttons.h"
#include "tools/poses/pose_viewers.h"
#include "tools/poses/poses_manager_controller.h"

namespace quellor {
namespace {

using testing::ElementsAre;

/// Works on a copy of the pose library, which the tools write to.
class PoseToolsTest : public GameTest {
protected:
    // The copy has to be complete before a scene is opened. Without an error_code argument
    // std::filesystem::copy throws when it fails, so a test does not go on with half a library.
    PoseToolsTest() {
        std::filesystem::copy(programFolder() / "content/KaltuDev", scratchFolder() / "KaltuDev",
                              std::filesystem::copy_options::recursive);
    }

    template <class T>
    Ref<T> open(const std::string& scene) {
        // A few frames pass so that the scene's components have run before a test touches them.
        loadSceneNow("tools/" + scene);
        step(3);
        return findComponent<T>();
    }

    void click(const char* name) {
        tapOn(findObject(name)->transform());
        step();
    }

    void search(PosesManagerController& browser, const char* tag) {
        browser.Tag1InputField->text = tag;
        click("Search");
    }
};

TEST_F(PoseToolsTest, TheBrowserShowsEachResultOnItsOwnModelAndNothingElse) {
    PosesManagerController& browser = *open<PosesManagerController>("pose_browser");
    // A model can be active and still not be seen, because the browser also hides one by putting
    // InvisibleMaterial on its Body. Objects without a Body, such as the stool, count as visible
    // whenever they are active. Names come in child order, each followed by a space.
    const auto visible = [&] {
        std::string names;
        for (const Ref<Transform>& model : browser.transform().children()) {
            const Ref<Transform> body = model->findChild("Body");
            const bool isHidden = body && body->get<Renderer>()->materials[0] == browser.InvisibleMaterial;
            if (model->object().activeSelf() && !isHidden) names += model->name() + " ";
        }
        return names;
    };
    search(browser, "happy");
    EXPECT_EQ(browser.LastActionMessage->text, "3 RESUTLS OBTAINED FOR TAG 'HAPPY'!");
    tapOn(browser.ButtonsFound[0]);
    EXPECT_EQ(visible(), "V6 ");
    pressKey(Key::DownArrow);
    EXPECT_EQ(visible(), "V7 ");
    search(browser, "sitting");
    EXPECT_EQ(visible(), "Red ");
    tapOn(browser.ButtonsFound[0]);
    click("Blue");
    EXPECT_EQ(visible(), "Blue Stool(Clone) ");

    browser.Tag1InputField->text = "standing";
    tapOn(browser.myTagList2Controller->buttons[1]);
    click("SearchBoth");
    EXPECT_THAT(browser.ButtonsFoundTitles, ElementsAre("Everyday_2", "Everyday_1"));
    search(browser, "pair");
    tapOn(browser.ButtonsFound[0]);
    // Blue was chosen during an earlier search and stays the model for new results. A pose for two
    // adds Aux1, which has to vanish again once a single pose is picked.
    EXPECT_EQ(visible(), "Blue Aux1 ");
    advance(0.5f);
    saveShot("pose_browser");
    tapOn(browser.ButtonsFound2[0]);
    EXPECT_EQ(visible(), "Blue ");
    EXPECT_EQ(browser.TagsText->text, "STANDING,SAD,");
    EXPECT_TRUE(browser.ButtonsFound2.empty());
}

TEST_F(PoseToolsTest, APropTurnsWithThePoseOnTheTurntable) {
    PosesManagerController& browser = *open<PosesManagerController>("pose_browser");
    search(browser, "sitting");
    tapOn(browser.ButtonsFound[0]);
    const Transform& hero = browser.AvatarRed->transform();
    const Transform& stool = findObject("Stool(Clone)")->transform();
    // The stool's place and direction are measured in the hero's own space, where they stay the
    // same only if both turn together. The angle check below is needed too, since a turntable that
    // never moved would also keep them equal.
    const auto seat = [&] {
        return std::pair(hero.inverseTransformPoint(stool.position()), hero.inverseTransformDirection(stool.forward()));
    };
    const auto before = seat();
    pressKey(Key::Space);
    advance(1);
    pressKey(Key::Space);
    EXPECT_NEAR(hero.eulerAngles().y, 80, 5);
    EXPECT_THAT(seat().first, IsNear(before.first));
    EXPECT_THAT(seat().second, IsNear(before.second));
}

TEST_F(PoseToolsTest, TagEditsAreSavedAndListed) {
    PosesManagerController& browser = *open<PosesManagerController>("pose_browser");
    search(browser, "sitting");
    tapOn(browser.ButtonsFound[0]);
    // The first tag holds characters that mean something in paths and in YAML, and must come back
    // unchanged except for upper case. Adding happy twice stores it twice: Remove takes one away,
    // and Substitute turns the other into the single GLAD found after the restart.
    for (const char* tag : {"../calm: yes", "happy", "happy"}) {
        browser.AddTagInputField->text = tag;
        click("Add");
    }
    browser.RemoveTagInputField->text = "HAPPY";
    click("Remove");
    browser.SubstituteAllInputField->text = "happy";
    browser.NewTagInputField->text = "glad";
    click("Substitute");
    EXPECT_EQ(browser.myTagList1Controller->buttons[1]->myText->text, "GLAD");

    restart();
    const auto sit = require<PoseData>("KaltuDev/PoseDatas/Sit");
    EXPECT_THAT(sit->Tags, ElementsAre("SITTING", "../CALM: YES", "GLAD"));
    EXPECT_TRUE(sit->poseProp);
    EXPECT_THAT(TagMonitor::find()->CurrentTags,
                ElementsAre("STANDING", "GLAD", "PARTY", "SITTING", "../CALM: YES", "SAD", "PAIR"));
}

TEST_F(PoseToolsTest, ACaptureWritesEachRecordOnceUnlessItOverwrites) {
    DemoSceneManager& capture = *open<DemoSceneManager>("pose_capture");
    EXPECT_EQ(capture.PosesNames->text, "Everyday_1 & Everyday_2");
    saveShot("pose_capture");
    click("Write");
    capture.avatars2[0]->tag1 = "LATER";
    // The record is already set, so a plain Write leaves its old tags alone and only Overwrite
    // brings in LATER.
    click("Write");
    EXPECT_THAT(capture.avatars2[0]->AssignedPoseData->Tags, ElementsAre("HAPPY", "PAIR"));
    click("Overwrite");
    // A prop name that leads out of its folder is refused. The record keeps the Stool from the
    // earlier write, as the check after the restart shows.
    capture.avatars2[3]->propname = "../PoseDatas/Sit";
    expectError("Expected a plain file name");
    click("Overwrite");

    restart();
    // Records count from 1 and avatars2 from 0, so avatars2[3] belongs to record 4.
    const auto record = [](int n) { return require<PoseData>(formatText("{}/PoseData{}", POSE_CAPTURE_FOLDER, n)); };
    EXPECT_THAT(record(1)->Tags, ElementsAre("LATER", "PAIR"));
    EXPECT_EQ(record(1)->PoseData2, record(2));
    EXPECT_EQ(record(1)->currentNecessaryAvatars, NecessaryAvatars::TWO);
    EXPECT_EQ(record(4)->displayName(), "Everyday_4");
    EXPECT_EQ(record(4)->poseProp->name(), "Stool");
    EXPECT_THAT(record(4)->PropPosition, IsNear({-1.8, 0, 0}));
}

TEST_F(PoseToolsTest, AMissingPropLeavesItsRecordWithoutOneAndTheCaptureGoesOn) {
    DemoSceneManager& capture = *open<DemoSceneManager>("pose_capture");
    capture.avatars2[3]->propname = "Chair";
    expectError("Party/Guest [PoseDataSetter]: there is no prop template at KaltuDev/PoseDatasTEMP/Chair");
    click("Write");
    const PoseData& guest = *capture.avatars2[3]->AssignedPoseData;
    EXPECT_TRUE(guest.AlreadySet);
    // The record still says that it uses a prop and keeps the position, although the prop itself
    // is empty. Code reading it has to check poseProp and not just UsesAProp.
    EXPECT_TRUE(guest.UsesAProp);
    EXPECT_FALSE(guest.poseProp);
    EXPECT_THAT(guest.PropPosition, IsNear({-1.8, 0, 0}));
    for (const Ref<PoseDataSetter>& later : {capture.avatars2[4], capture.avatars2[5]}) {
        EXPECT_TRUE(later->AssignedPoseData->AlreadySet);
    }
}

TEST_F(PoseToolsTest, ViewersWrapAroundAndMoveOnByThemselves) {
    const auto viewer = open<PoseViewer>("pose_viewer");
    pressKey(Key::LeftArrow);
    EXPECT_EQ(viewer->PosesNames->text, "Everyday_5 & Everyday_6");
    viewer->maxtemp = 10;
    // Twenty steps at a maxtemp of 10 change nothing until Space starts the automatic run. Ten
    // more then carry the viewer from its last pose, 2, round to 0. The carousel below moves on
    // without a key.
    step(20);
    EXPECT_EQ(viewer->ActualPose, 2);
    pressKey(Key::Space);
    step(10);
    EXPECT_EQ(viewer->ActualPose, 0);

    const auto carousel = open<PoseViewer>("pose_carousel");
    advance(2);
    EXPECT_EQ(carousel->ActualPose, 0);
    advance(2.3f);
    EXPECT_EQ(carousel->ActualPose, 1);
    saveShot("pose_carousel");
}

}  // namespace
}  // namespace quellor
