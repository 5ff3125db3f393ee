#include "reprint/registro.h"

#include "reprint/impresionnotas.h"
#include "reprint/notasfel.h"

namespace reprint {

void Registrar()
{
    RegistrarImpresionNota(QStringLiteral("FelNCNDYK"), NotasCredito::FelNCNDYK);
    RegistrarImpresionNota(QStringLiteral("FelNCNDGZ"), NotasCredito::FelNCNDGZ);
    RegistrarImpresionNota(QStringLiteral("FelNCNDJW"), NotasCredito::FelNCNDJW);
    RegistrarImpresionNota(QStringLiteral("FelNCNDOstrel"), NotasCredito::FelNCNDOstrel);
}

}  // namespace reprint
