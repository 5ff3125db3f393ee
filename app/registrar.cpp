// Loads a component library and runs one of its registration entries; the exit code tells the
// program how it went (0 = the entry answered 0). Kept apart so a hanging or crashing library can
// be ended without harm to the program.
#include <cstdio>
#include <cstring>
#include <dlfcn.h>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <library> <entry>\n", argv[0]);
        return 64;
    }
    if (std::strcmp(argv[2], "DllRegisterServer") != 0 && std::strcmp(argv[2], "DllUnregisterServer") != 0) return 64;
    void* lib = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
    if (!lib) {
        std::fprintf(stderr, "%s\n", dlerror());
        return 2;
    }
    using Entrada = int (*)();
    auto entrada = reinterpret_cast<Entrada>(dlsym(lib, argv[2]));
    if (!entrada) {
        dlclose(lib);
        return 3;
    }
    const int r = entrada();
    dlclose(lib);
    return r == 0 ? 0 : 1;
}
