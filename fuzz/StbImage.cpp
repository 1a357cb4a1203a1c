// The picture decoder's code for the fuzz build: the same stb_image header the game's library is
// built from, compiled here with the fuzzer's coverage and sanitizers, so that the picture target
// explores the decoder itself rather than stopping at the door of an uninstrumented library.
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>
