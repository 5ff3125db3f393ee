#pragma once
#include "db/statement.h"
#include "ui/ventanadatos.h"

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

namespace shell {
class Llamadas;
}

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

// A row of the list: the resolution's key and what the list shows (dates as "dd-MM-yyyy").
struct Resolucion {
    qint64 id = 0;
    QString inicial, final_, fechaInicial, fechaFinal, estado;
};
// '15': the resolutions of a series and document kind.
db::Statement SentenciaLista(const QString& serie, const QString& tipo);
std::optional<std::vector<Resolucion>> Listar(shell::Llamadas& db, const QString& serie, const QString& tipo);
// "Eliminar": asked first ("Eliminar?"); true when the server took it and the list is read again.
bool Eliminar(shell::Llamadas& db, qint64 id, const QString& serie, const QString& usuario);

// A stored resolution as the edit window shows it.
struct Registro {
    Valores v;
    QDate fechaInicial, fechaFinal;
    bool modifica = true;   // Modifica "N": "Grabar" stays disabled
    ui::DatosAuditoria auditoria;
};
// '09': `leida` false when the read failed; no record when the resolution is not there (its message shown).
struct Lectura {
    bool leida = false;
    std::optional<Registro> registro;
};
Lectura Leer(shell::Llamadas& db, qint64 id);

// "Grabar": the checks, the confirmation (No saves nothing), then the save.
struct Guardado {
    bool grabado = false;
    std::optional<Aviso> aviso;
};
Guardado Grabar(shell::Llamadas& db, const Valores& v, std::optional<qint64> id, const QString& serie, const QString& tipo,
                const QString& usuario);

}  // namespace frmCat_SeriesFacturasResolucionesLogica
