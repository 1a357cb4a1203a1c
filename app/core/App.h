#pragma once
// The tressrun binary: command line, the platform it runs on, and the app's life.
namespace app {
int Main(int argc, char** argv);
}
