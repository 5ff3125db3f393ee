#pragma once
#include "db/statement.h"

#include <QByteArray>
#include <QString>
#include <optional>

// What the photo window decides apart from its widgets.
namespace frmCat_ArticulosFotosLogica {

inline constexpr qint64 kMaximo = 256000;
inline constexpr qint64 kPieza = 32768;
inline const QString kMuyGrande = QStringLiteral("No puede cargar archivos de mas de 256KB, Restructure su archivo");

// Whether a file of this size may be added.
inline bool TamanoPermitido(qint64 bytes) { return bytes <= kMaximo; }

db::Statement Leer(qint64 idPresentacion);
db::Statement Agregar(qint64 idPresentacion, const QByteArray& imagen);
db::Statement Retirar(qint64 idTabla);

// The proposed name of a saved image.
inline QString NombreArchivo(qint64 idTabla) { return QStringLiteral("Imagen_") + QString::number(idTabla) + QStringLiteral(".jpg"); }

// Replaces the file's content with `datos`, written in pieces of 32,768 bytes (the last one holds the
// rest). Answers the pieces written, or the error's description.
struct Guardado {
    int piezas = 0;
    QString error;
};
Guardado GuardarEnPiezas(const QByteArray& datos, const QString& archivo);

// The position after "Anterior" (-1) or "Siguiente" (+1), staying at the ends.
int Mover(int actual, int paso, int cuantas);

}  // namespace frmCat_ArticulosFotosLogica
