#pragma once

#include "engine/render/graphics.h"
#include "support/scene_test.h"

namespace engine {

void PrintTo(const Color& color, std::ostream* out);

/// A scene test that looks at pictures. Its screen is small, so that they are quick to draw.
class DrawingTest : public SceneTest {
protected:
    static constexpr int SCREEN_SIDE = 100;

    DrawingTest() { run->config.screenSize = config.screenSize = Vec2(SCREEN_SIDE); }

    static Bitmap screenshot() { return service<Graphics>().screenshot(); }
};

/// Saves a picture as `name`.png in the folder that QUELLOR_PICTURES names, if it names one, for a person to look at.
void keepPicture(const Bitmap& picture, const std::string& name);

/// `EXPECT_THAT(screenshot().pixel(50, 50), LooksLike(Color::RED))`
testing::Matcher<Color> LooksLike(Color expected, float tolerance = 0.02f);

}  // namespace engine
