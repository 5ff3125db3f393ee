#include "printing/documentos.h"

#include "ui/messages.h"

namespace DocumentosFactura {

void ImprimirPickList(const QString&, int)
{
    Funciones::MostrarInfo(QStringLiteral("El listado de despacho no esta disponible en esta version"));
}

print::report::PreviewWindow* VerPickList(const QString&, int)
{
    Funciones::MostrarInfo(QStringLiteral("El listado de despacho no esta disponible en esta version"));
    return nullptr;
}

print::report::PreviewWindow* ImprimirCheckList(const QString&, int)
{
    return nullptr;
}

}  // namespace DocumentosFactura
