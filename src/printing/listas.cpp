/*
 * Sends an order's pick list to the printer or into a preview, and opens its check list in a
 * preview. The pick list goes straight through to the layouts; the check list is first recorded in
 * the database.
 */
#include "base/globales.h"
#include "db/statement.h"
#include "layouts/armov_checklist.h"
#include "layouts/armov_picklist.h"
#include "print/report/output.h"
#include "printing/documentos.h"
#include "shell/conexion.h"

namespace DocumentosFactura {

void ImprimirPickList(const QString& serie, int numero)
{
    layouts::ImprimirPickListDirecto(serie, numero);
}

print::report::PreviewWindow* VerPickList(const QString& serie, int numero)
{
    return layouts::VerPickList(serie, numero);
}

print::report::PreviewWindow* ImprimirCheckList(const QString& serie, int numero)
{
    // The call needs somewhere to put its answer. Its return value is dropped too, so a failed
    // recording does not keep the check list from being shown.
    db::RecordSet rs;
    // It records who printed the check list and when; its answer is not read.
    Funciones::Consultar(db::Statement::opcion(QStringLiteral("xopSetPedidos"), QStringLiteral("03"))
                             .text(QStringLiteral("SERIE"), serie)
                             .integer(QStringLiteral("NUMERO"), numero)
                             .text(QStringLiteral("Usuario"), Sesion::gIdUsuario),
                         rs);
    std::shared_ptr<print::report::Report> r;
    if (Sesion::gIdInstalacion == 23)
        r = layouts::LlenarCheckList(serie, numero);
    else
        r = layouts::LlenarCheckList23(serie, numero);
    r->run();
    return r->show();
}

}  // namespace DocumentosFactura
