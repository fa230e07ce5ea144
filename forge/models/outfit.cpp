/*
 * Dresses a body by describing each garment as a field that is negative where it covers, and
 * handing those regions to the Tailor. In these fields max keeps what all parts cover and min what
 * either covers. Legwear and top are cut first, ornaments are added, and the result is bound to
 * the body's bones; skirts come last, with a binding of their own.
 */
#include "forge/models/outfit.h"

#include "forge/models/body.h"
#include "forge/models/skeleton.h"
#include "forge/models/solids.h"
#include "forge/models/tailor.h"

namespace forge {

namespace {

constexpr float TOP_THICKNESS = 0.035f, SKIRT_WAIST = 2.95f;

struct SkirtCut {
    Extra extra;
    float hem, flare;
};

constexpr SkirtCut SKIRTS[]{{Extra::Tutu, 2.15f, 0.92f}, {Extra::Skirt, 0.95f, 0.88f}, {Extra::Gown, 0.45f, 1.2f}};

Field below(float height) {
    return [=](Vec3 p) { return p.y - height; };
}

/// Negative where a top of this look covers the body.
float topRegion(Vec3 point, const Look& look) {
    Vec3 p = folded(point);
    float hem = look.has(Extra::Suit) ? 2.5f : look.isSlender() ? 2.85f : 2.68f;
    float neckline = look.isSlender() ? -sphere(p, {0, 4.36f, 0.17f}, 0.43f) : -sphere(p, {0, 4.42f, 0.07f}, 0.42f);
    // The edge without sleeves stands at x = 0.44 above y = 3.85 and moves out by half the drop
    // below that, so at 3.65 it is 0.54. Under 3.4 only the 0.8 limit is left.
    float armhole = std::max(std::min(p.x - 0.44f - 0.5f * std::max(3.85f - p.y, 0.f), p.y - 3.4f), p.x - 0.8f);
    // Covers the trunk out to x = 0.8, and beyond it the arm as far as the sleeve reaches.
    float sleeve = std::min(glm::dot(p - SHOULDER, glm::normalize(WRIST - SHOULDER)) - look.sleeves, p.x - 0.8f);
    float cuff = look.sleeves == NO_SLEEVES ? armhole : sleeve;
    return std::max({hem - p.y, neckline, cuff, p.y - 4.3f});
}

void addLegwear(Tailor& tailor, const Look& look) {
    if (look.has(Extra::Socks)) tailor.cover({Details, 0.012f}, below(0.8f));
    tailor.cover({Shoes, 0.02f}, below(0.42f));
    float thickness = look.isSlender() ? 0.012f : 0.035f;
    tailor.cover({Bottom, thickness}, [&](Vec3 p) {
        return std::max({HIP.y - look.legs - p.y, p.y - 3.2f, std::abs(p.x) - 0.9f});
    });

    tailor.cover({Details, 0.02f, look.has(Extra::Suit) ? 0x2a2430 : WHITE}, below(0.1f));
}

void addTop(Tailor& tailor, const Look& look) {
    Cloth top{Top, TOP_THICKNESS};
    tailor.cover(top, [&](Vec3 p) { return topRegion(p, look); });
    if (look.has(Extra::Stripes)) {
        // Each stripe is everything below its height in the accent, covered again from 0.15 lower
        // with the top's own cloth. That leaves 3.52 to 3.37 and 3.2 to 3.05, and needs the
        // heights to run downwards.
        for (float height : {3.52f, 3.2f}) {
            auto band = [](float from) { return [=](Vec3 p) { return std::max(p.y - from, std::abs(p.x) - 0.75f); }; };
            tailor.decorate({Details, TOP_THICKNESS, look.accent}, band(height));
            tailor.decorate(top, band(height - 0.15f));
        }
    }
    if (look.has(Extra::Suit)) {
        // A V on the front only, starting at `bottom` and widening to each side by 0.3 per unit of
        // height, up to 0.4.
        auto opening = [](float bottom) {
            return [=](Vec3 p) {
                return std::max(std::abs(p.x) - 0.3f * (p.y - bottom), std::max(-p.z, std::abs(p.x) - 0.4f));
            };
        };
        tailor.decorate({Top, TOP_THICKNESS + 0.015f, 0xc4c4d0}, opening(2.85f));
        tailor.decorate({Details, 0.02f}, opening(3.25f));
    }
}

/// Wraps a small ornament, modelled about z = 0, onto the front of the top.
Mesh pinned(const Mesh& ornament, const Look& look) {
    return ornament.warped([body = bodyField(look.build)](Vec3 p) {
        // Shifts each point by the depth of the body's front at its own x and y, so the ornament
        // follows the curve and keeps its thickness.
        return p + FORWARD * (crossing(body, {p.x, p.y, 0}, {p.x, p.y, 1}) + TOP_THICKNESS);
    });
}

Mesh ornaments(const Look& look) {
    Mesh mesh;
    if (look.has(Extra::Suit)) {
        Mesh bow = join({cone(look.accent, {0.2f, 0, 0}, {}, 0.1f, 0.025f).paired(), ball(look.accent, {}, 0.06f, 6)});
        mesh += bow.scaled({1, 1, 0.6f}).moved({0, 4.0f, 0.34f});
        mesh += pinned(ball(0xf2c14e, {0, 2.75f, 0.01f}, {0.045f, 0.045f, 0.025f}, 6).repeated(2, UP * 0.24f), look);
    }
    if (look.has(Extra::Badge)) mesh += pinned(star(look.accent, 0.25f, 0.06f).moved({0, 3.48f, 0.012f}), look);
    if (look.has(Extra::Pearls))
        mesh += ball(0xfff6ea, {0.26f, 0, 0}, 0.055f, 5).around(13).turned(Vec3(20, 0, 0)).moved({0, 4.15f, 0.03f});
    return mesh;
}

/// A pleated bell, lined so that it can be seen from below.
Mesh skirt(float hem, float flare) {
    // These two points are the lining, running down to just inside the hem; the rest climb the
    // outside from hem to waist.
    std::vector<Vec2> profile{{0.4f, 2.6f}, {flare - 0.08f, hem + 0.02f}};
    for (float t : {1.f, 0.8f, 0.6f, 0.4f, 0.22f, 0.1f, 0.f})
        profile.emplace_back(lerp(0.47f, flare, std::pow(t, 0.55f)), lerp(SKIRT_WAIST, hem, t));
    return lathe(WHITE, profile, 32).warped([&](Vec3 p) {
        // `drop` goes from 0 at the waist to 1 at the hem, so the eight pleats fade out under the
        // sash.
        float drop = inverseLerp(SKIRT_WAIST, hem, p.y), pleat = 1 + 0.04f * drop * std::cos(8 * std::atan2(p.z, p.x));
        // Shallow from front to back, so that it lies on the lap when the knees come up.
        return Vec3(p.x * pleat, p.y, p.z * pleat * lerp(0.86f, 0.6f, drop));
    });
}

}  // namespace

Figure dress(const Mesh& body, const Look& look) {
    Tailor tailor(body);
    addLegwear(tailor, look);
    addTop(tailor, look);
    Figure figure = tailor.finish();
    figure[Details] += ornaments(look);
    // Skirts are added after this loop, which would otherwise overwrite their skirtBinding
    // weights.
    for (Mesh& mesh : figure) mesh = mesh.bound(bodyBinding);

    for (const SkirtCut& cut : SKIRTS) {
        if (!look.has(cut.extra)) continue;
        figure[Bottom] += skirt(cut.hem, cut.flare).bound(skirtBinding);
        Mesh sash = ring(look.accent, {}, 0.47f, 0.06f).turned(Vec3(90, 0, 0)).scaled({1.03f, 1.3f, 0.87f});
        figure[Details] += sash.moved(UP * SKIRT_WAIST).bound(skirtBinding);
    }
    return figure;
}

}  // namespace forge
