// The text rasterizer library's code for the browser build, built from its header (the picture
// decoder and writer are built in platform/net and platform/gles, as on the desktop).
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>
