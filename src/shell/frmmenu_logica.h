#pragma once
#include "db/recordset.h"
#include "db/statement.h"

#include <QString>
#include <vector>

// What the main menu's option list decides, apart from its widgets: the statements it sends, the rows
// it lists and what a click does.
namespace frmMenuLogica {

// The local group of the user's favourites, listed after the database's groups.
inline const QString kFavoritos = QStringLiteral("FV");

// A row of `lvOpciones`.
struct Opcion {
    QString idTabla;   // the menu row's number (the favourites statements use it)
    QString idMenu;    // the option code, also the permission code
    QString nombre;
};

db::Statement Grupos();
db::Statement Opciones(const QString& grupo, const QString& usuario);
db::Statement Buscar(const QString& consulta, const QString& modulo);
db::Statement AgregarFavorito(const QString& usuario, const QString& idTabla);
// The user goes with the row: another user's favourite of the same row stays.
db::Statement EliminarFavorito(const QString& usuario, const QString& idTabla);

// The rows of an option result (IdTabla, IdMenu, Nombre); the group "VA" ends with the local row
// "ZZZ" "Cambiar Clave de Acceso". Search results belong to no group ("").
std::vector<Opcion> Filas(db::RecordSet& rs, const QString& grupo);

// A left click opens the option's window when the database allows it; the password change opens
// even after a refusal.
bool Abre(const QString& codigo, bool permitido);

// The favourites pop-up: "Agregar a Favoritos" outside the favourites, "Eliminar de Favoritos" in them.
struct MenuFavoritos {
    bool agregar;
    bool eliminar;
};
MenuFavoritos Favoritos(const QString& grupo);

}  // namespace frmMenuLogica
