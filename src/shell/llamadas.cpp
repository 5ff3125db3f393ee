/*
 * Runs database statements through Funciones and turns their answers into yes or no for the
 * shell's actions. Reads and writes both pass through leer(), which takes a pooled session per
 * statement in Real and the group's own connection in Grupo; grabar() then also checks the
 * procedure's answer for a refusal. The permission and parameter helpers are built on consultar().
 */
#include "shell/llamadas.h"

#include "base/globales.h"
#include "db/respuesta.h"
#include "shell/conexion.h"
#include "shell/permisos.h"
#include "ui/messages.h"

namespace shell {

namespace {

// One statement, one pooled session: what Funciones::Consultar does.
class Real final : public Llamadas {
public:
    std::unique_ptr<Llamadas> grupo() override;

protected:
    bool leer(const db::Statement& sentencia, db::RecordSet& rs) override { return Funciones::Consultar(sentencia, rs); }
};

// Every statement on the session the group opened.
class Grupo final : public Llamadas {
public:
    std::unique_ptr<Llamadas> grupo() override { return std::make_unique<Grupo>(); }
    bool abierto() const { return bool(cn_); }

protected:
    bool leer(const db::Statement& sentencia, db::RecordSet& rs) override { return cn_.Consultar(sentencia, rs); }

private:
    Funciones::Conexion cn_;
};

std::unique_ptr<Llamadas> Real::grupo()
{
    auto g = std::make_unique<Grupo>();
    // The test comes after construction because the connection is a member of Grupo; a closed one
    // is destroyed here and the caller gets null.
    if (!g->abierto()) return nullptr;
    return g;
}

}  // namespace

bool Llamadas::grabar(const db::Statement& sentencia, db::RecordSet& rs)
{
    if (!leer(sentencia, rs)) return false;
    // A statement can run without error and still be refused, so a non-empty rechazo() is shown
    // and turned into false.
    const QString no = db::leerRespuesta(rs).rechazo();
    if (no.isEmpty()) return true;
    Funciones::MostrarError(no);
    return false;
}

Llamadas& Llamadas::Reales()
{
    // Built at the first call and shared by all later ones; it holds no session of its own.
    static Real reales;
    return reales;
}

bool TienePermiso(Llamadas& db, const QString& codigo, bool silencioso, const QString& especial)
{
    return TienePermisoDe(db, Sesion::gIdUsuario, codigo, silencioso, especial);
}

bool TienePermisoDe(Llamadas& db, const QString& usuario, const QString& codigo, bool silencioso, const QString& especial)
{
    // Never cached: a right revoked a moment ago is refused on the next use.
    db::RecordSet rs;
    const bool ok = db.consultar(db::Statement::procedure(QStringLiteral("xopPermisos"))
                                     .text(QStringLiteral("USUARIO"), usuario)
                                     .text(QStringLiteral("IDMENU"), codigo)
                                     .text(QStringLiteral("Especial"), especial.isNull() ? QStringLiteral("") : especial),
                                 rs);
    if (!ok) return false;
    const db::Respuesta r = db::leerRespuesta(rs);
    // An answer without a code, or with code 0, refuses; any other code grants.
    if (r.presente && r.codigo != 0) return true;
    if (!silencioso) Funciones::Mensaje(Funciones::TextoSinPermiso(codigo), QStringLiteral("ERROR"), ui::Icon::Information);
    return false;
}

QString LeerParametro(Llamadas& db, const QString& clave)
{
    db::RecordSet rs;
    if (!db.consultar(db::Statement::procedure(QStringLiteral("xopLeerParametro")).text(QStringLiteral("Parametro"), clave), rs))
        return QString();
    if (rs.eof()) return QString();
    return rs.field(QStringLiteral("Valor")).toString();
}

}  // namespace shell
