/*
 * Fills choice lists from query results and checks that a presentation has a cost. The functions
 * share no state: each takes its rows through Consultar, which has already shown a failure when it
 * answers false, so they just pass that false on.
 */
#include "shell/combosdb.h"

#include "base/texto.h"
#include "shell/conexion.h"
#include "ui/combos.h"
#include "ui/messages.h"

#include <QComboBox>
#include <stdexcept>

namespace Funciones {

bool LlenarCombo(QComboBox* combo, const QString& campoTexto, const QString& campoCodigo, const db::Statement& sql,
                 bool conFilaInicial, const QString& tipoCodigo, const QString& textoInicial)
{
    if (!combo)
        return false;
    PrepararCombo(combo);
    // Added before the query runs, so the initial row is there even when the statement fails or
    // finds nothing.
    if (conFilaInicial)
        AgregarFilaCombo(combo, textoInicial, tipoCodigo == QLatin1String("N") ? QStringLiteral("0") : QString());
    db::RecordSet rs;
    if (!Consultar(sql, rs))
        return false;
    try {
        // Reading a row can throw as well as running the statement. Consultar's own handling has
        // ended by now, so the error is caught and shown here.
        for (; !rs.eof(); rs.next())
            AgregarFilaCombo(combo, rs.text(campoTexto), rs.text(campoCodigo));
    } catch (const db::Error& e) {
        MostrarError(e.message());
        return false;
    }
    return true;
}

bool LlenarMonedas(QComboBox* combo)
{
    if (!combo)
        return false;
    // Emptied first, so a failed read leaves an empty list and not the previous currencies.
    combo->clear();
    db::RecordSet rs;
    if (!Consultar(db::Statement::procedure(QStringLiteral("xopGetMonedas"), QStringLiteral("OPCION"), QStringLiteral("A")), rs))
        return false;
    for (; !rs.eof(); rs.next()) {
        const QString codigo = rs.text(QStringLiteral("IDMONEDA"));
        QString columna;
        try {
            // Rellenar throws when the code does not fit in 5 places; the catch is inside the loop
            // so that one such code costs only its own padding.
            columna = Rellenar(codigo, 5, QStringLiteral("D"));
        } catch (const std::invalid_argument&) {
            // A longer code is shown whole rather than failing the whole list.
            columna = codigo.trimmed();
        }
        // The item's data keeps the code as read, not the padded or trimmed text, so a selection
        // gives back the database's value.
        combo->addItem(columna + QStringLiteral(" - ") + rs.text(QStringLiteral("DESCRIPCION")), codigo);
    }
    if (combo->count() > 0)
        combo->setCurrentIndex(0);
    return true;
}

bool PresentacionConCosto(qint64 idPresentacion, qint64 idDua, qint64 lineaDua)
{
    db::RecordSet rs;
    const auto sql = db::Statement::procedure(QStringLiteral("xopGetArticulos"), QStringLiteral("OPCION"), QStringLiteral("P"))
                         .integer(QStringLiteral("IDPRESENTACION"), idPresentacion)
                         .integer(QStringLiteral("IdDua"), idDua)
                         .integer(QStringLiteral("LineaDua"), lineaDua);
    if (!Consultar(sql, rs))
        return false;
    // No row counts as a cost of zero, so an unknown presentation is refused with the same message
    // as one without cost.
    const base::Decimal costo = rs.eof() ? base::Decimal() : rs.field(QStringLiteral("COSTO")).toDecimal();
    if (costo.signo() <= 0) {
        Mensaje(QStringLiteral("LA PRESENTACION SELECCIONADA CARECE DE COSTO Y NO PUEDE SER OPERADA"), QStringLiteral("ERROR"),
                ui::Icon::Information);
        return false;
    }
    return true;
}

}  // namespace Funciones
