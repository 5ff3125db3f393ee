#pragma once
#include "db/statement.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace shell {
class Llamadas;
}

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

// A shown photo of a presentation.
struct Imagen {
    qint64 idTabla = 0;
    QByteArray datos;
};
std::optional<std::vector<Imagen>> Imagenes(shell::Llamadas& db, qint64 idPresentacion);

// "Nuevo": the right X07, then the file the user picks (`pedirArchivo`, nothing when cancelled), within
// the size limit, stored. The new image's IdTabla; nothing when any step stopped (its message shown).
std::optional<qint64> AgregarImagen(shell::Llamadas& db, qint64 idPresentacion, const std::function<std::optional<QString>()>& pedirArchivo);
// "Eliminar": the right X07, then the shown image withdrawn; true when it went.
bool RetirarImagen(shell::Llamadas& db, std::optional<qint64> idTabla);

}  // namespace frmCat_ArticulosFotosLogica
