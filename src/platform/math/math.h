#pragma once
// All of the engine's math value types.
#include "platform/math/color.h"
#include "platform/math/mathf.h"
#include "platform/math/matrix4x4.h"
#include "platform/math/quaternion.h"
#include "platform/math/vector2.h"
#include "platform/math/vector3.h"
#include "platform/math/vector3_int.h"
