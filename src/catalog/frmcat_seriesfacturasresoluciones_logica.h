#pragma once
#include "db/statement.h"

#include <QDate>
#include <QString>
#include <optional>

// What the Honduras resolution windows decide apart from their widgets.
namespace frmCat_SeriesFacturasResolucionesLogica {

// The edit window's entries: numbers and texts as typed, the dates as the masked boxes read them
// (nothing when a box holds no real date).
struct Valores {
    QString inicial, final_, alarma1, alarma2, establecimiento, pEmision, codigoDoc, cai;
    std::optional<QDate> fechaInicial, fechaFinal;
    bool activa = true;
};

// A refused entry: the message and the control that gets the focus.
struct Aviso {
    QString texto;
    QString control;
};

// The checks of "Grabar", in their order; nothing when the resolution may be sent.
std::optional<Aviso> Revisar(const Valores& v);
// The eight lines the user confirms before a resolution is saved (question titled "Continuar?").
QString Confirmacion();
// '03' for a new resolution (no id), '06' for an existing one. An empty "Alarma Dias Faltantes" sends 0.
db::Statement SentenciaGrabar(const Valores& v, std::optional<qint64> id, const QString& serie, const QString& tipo,
                              const QString& usuario);
// '07': the deletion, with the series the list shows.
db::Statement SentenciaEliminar(qint64 id, const QString& serie, const QString& usuario);
// "Resolcuiones Serie: " + the series: the caption of both windows.
QString Titulo(const QString& serie);

}  // namespace frmCat_SeriesFacturasResolucionesLogica
