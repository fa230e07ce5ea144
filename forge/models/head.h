#pragma once

#include "forge/models/look.h"

/// All of this is modelled about the centre of the head.
namespace forge {

/// Each from -1 to 1; the neutral face has a slight smile.
struct Expression {
    float smile = 0;       ///< Glum to beaming.
    float mouth = 0;       ///< Puckered to gaping.
    float mouthWidth = 0;  ///< Narrow to wide.
    float brows = 0;       ///< Lowered to raised.
    float worry = 0;       ///< Cross to anxious.
    float eyes = 0;        ///< Shut to staring.
    float gaze = 0;        ///< To the character's left, to its right.
};

float headField(Vec3 point);

/// Skull, nose, ears and cheeks, all skin.
Mesh makeHead(const Look& look);
/// Eyes, brows and mouth. Every expression gives the same triangles.
Figure makeFace(const Look& look, const Expression& expression);
/// The hair and whatever is worn on the head.
Figure makeHair(const Look& look);

}  // namespace forge
