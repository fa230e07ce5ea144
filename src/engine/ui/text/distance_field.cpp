/*
 * Measures how far each pixel lies from a shape's edge by an exact squared distance transform, run
 * once towards the background and once towards the shape. Squared distances add up across the
 * axes, so a pass down the columns followed by one along the rows covers the plane. The difference
 * of the two roots gives the sign, and a light blur follows.
 */
#include "engine/ui/text/distance_field.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Marks a pixel that has no source yet; such pixels raise no parabola.
constexpr float FAR = 1e10f;

/// Replaces each squared distance of one row or column by the lowest of the parabolas that stand on that line.
void spreadAlong(float* line, int count, int stride) {
    struct Parabola {
        int at;
        float height;
        float lowestFrom;
    };
    std::vector<Parabola> envelope;
    envelope.reserve(count);
    for (int at = 0; at < count; ++at) {
        float height = line[at * stride];
        if (height >= FAR) continue;
        float from = -FAR;
        for (; !envelope.empty(); envelope.pop_back()) {
            const Parabola& last = envelope.back();
            // Where the two parabolas cross: equal heights at 0 and 4 meet at 16 / 8 = 2. If that
            // is not past the start of the last one's stretch, the last one is lowest nowhere and
            // is dropped.
            from = (height - last.height + at * at - last.at * last.at) / (2 * (at - last.at));
            if (from > last.lowestFrom) break;
        }
        envelope.push_back({at, height, from});
    }
    if (envelope.empty()) return;

    auto lowest = envelope.begin();
    for (int at = 0; at < count; ++at) {
        while (lowest + 1 != envelope.end() && lowest[1].lowestFrom < at) ++lowest;
        line[at * stride] = lowest->height + (at - lowest->at) * (at - lowest->at);
    }
}

std::vector<float> squaredDistancesTo(const std::vector<float>& coverage, int width, bool background) {
    std::vector<float> field(coverage.size());
    std::ranges::transform(coverage, field.begin(), [&](float covered) {
        float share = background ? 1 - covered : covered;
        // A pixel covered by 0.3 has the edge about 0.2 from its centre, so it starts at 0.04;
        // from one half on it starts at 0.
        float gap = std::max(0.5f - share, 0.f);
        return share <= 0 ? FAR : gap * gap;
    });
    int height = static_cast<int>(field.size()) / width;
    for (int x = 0; x < width; ++x) spreadAlong(&field[x], height, width);
    for (int y = 0; y < height; ++y) spreadAlong(&field[y * width], width, 1);
    return field;
}

/// Distances are measured to pixel centres, which leaves ripples that show in a large letter.
void smoothAlong(std::vector<float>& field, size_t stride) {
    // The copy keeps already smoothed neighbours out of the sums.
    const std::vector<float> rough = field;
    for (size_t i = stride; i + stride < field.size(); ++i) {
        field[i] = (rough[i - stride] + 2 * rough[i] + rough[i + stride]) / 4;
    }
}

}  // namespace

std::vector<float> signedDistances(const std::vector<float>& coverage, int width) {
    std::vector<float> distances = squaredDistancesTo(coverage, width, true);
    std::vector<float> outside = squaredDistancesTo(coverage, width, false);
    for (size_t i = 0; i < distances.size(); ++i) distances[i] = std::sqrt(distances[i]) - std::sqrt(outside[i]);
    smoothAlong(distances, 1);
    smoothAlong(distances, width);
    return distances;
}

}  // namespace engine
