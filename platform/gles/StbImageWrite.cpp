// The picture writer library's code (screenshots), built from its header.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>
