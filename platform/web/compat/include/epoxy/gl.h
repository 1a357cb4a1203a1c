// The desktop loads OpenGL ES 3 through libepoxy; in the browser WebGL 2 is OpenGL ES 3.0 itself.
#pragma once
#include <GLES3/gl3.h>
