/* Test component libraries: one source, built four ways (see tests/platform/CMakeLists.txt). */
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

/* The word becomes the whole content of the file named by MV_TEST_REGISTRO, as "w" empties it
   first. With no variable, or a file that does not open, nothing is recorded and the result is
   still 0. */
static int marcar(const char* que)
{
    const char* archivo = getenv("MV_TEST_REGISTRO");
    if (archivo) {
        FILE* f = fopen(archivo, "w");
        if (f) {
            fputs(que, f);
            fclose(f);
        }
    }
    return 0;
}

#if defined(REGISTRO_OK)
int DllRegisterServer(void) { return marcar("registrado"); }
int DllUnregisterServer(void) { return marcar("desregistrado"); }
#elif defined(REGISTRO_FALLA)
int DllRegisterServer(void) { marcar("fallo"); return 5; }
#elif defined(REGISTRO_CUELGA)
/* The mark is closed, so already readable, before the call blocks. */
int DllRegisterServer(void) { marcar("colgado"); sleep(120); return 0; }
#elif defined(REGISTRO_REVIENTA)
int DllRegisterServer(void) { marcar("reventado"); abort(); }
#else
int OtraCosa(void) { return marcar("otra"); }
#endif
