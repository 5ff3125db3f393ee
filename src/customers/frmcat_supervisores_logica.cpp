/*
 * Turns the actions of the supervisor windows into statements on two procedures, one that reads
 * and one that writes, and runs them. The lists share Leer, which copies each answer into Vendedor
 * rows. Both removals share quitar, which reads the server's reply, while a picker's choice goes
 * through db.ejecutar and only reports whether the call went through.
 */
#include "customers/frmcat_supervisores_logica.h"

#include "db/respuesta.h"
#include "shell/llamadas.h"
#include "ui/messages.h"

namespace frmCat_SupervisoresLogica {

namespace {

// A letter has meaning only together with its procedure: "H" here lists a supervisor's sellers,
// while "H" through set removes one of them. Check both functions before reusing a letter.
db::Statement get(const char* o)
{
    return db::Statement::opcion(QStringLiteral("xopGetVendedores"), QLatin1String(o));
}

db::Statement set(const char* o)
{
    return db::Statement::opcion(QStringLiteral("xopSetVendedores"), QLatin1String(o));
}

}  // namespace

db::Statement Todos()
{
    return get("E");
}

db::Statement Buscar(const QString& consulta)
{
    return get("F").text(QStringLiteral("CONSULTA"), consulta);
}

db::Statement Eliminar(const QString& idSupervisor)
{
    // A supervisor is identified by a seller code, so his own code travels as IDVENDEDOR, as it
    // does in Vendedores.
    return set("G").text(QStringLiteral("IDVENDEDOR"), idSupervisor);
}

db::Statement Vendedores(const QString& idSupervisor)
{
    return get("H").text(QStringLiteral("IDVENDEDOR"), idSupervisor);
}

db::Statement Quitar(const QString& idVendedor, const QString& idSupervisor)
{
    return set("H").text(QStringLiteral("IDVENDEDOR"), idVendedor).text(QStringLiteral("IDSUPERVISOR"), idSupervisor);
}

// Any mode other than 0 takes the second branch. In mode 0 idSupervisor is ignored.
db::Statement Candidatos(int modo, const QString& idSupervisor, const QString& consulta)
{
    if (modo == 0) return get("G").text(QStringLiteral("Consulta"), consulta);
    return get("I").text(QStringLiteral("IDVENDEDOR"), idSupervisor).text(QStringLiteral("Consulta"), consulta);
}

db::Statement Elegir(int modo, const QString& idVendedor, const QString& idSupervisor, const QString& usuario)
{
    if (modo == 0) return set("F").text(QStringLiteral("IDVENDEDOR"), idVendedor).text(QStringLiteral("IdUsuario"), usuario);
    return set("I")
        .text(QStringLiteral("IDVENDEDOR"), idVendedor)
        .text(QStringLiteral("IDSUPERVISOR"), idSupervisor)
        .text(QStringLiteral("IdUsuario"), usuario);
}

}  // namespace frmCat_SupervisoresLogica

namespace frmCat_SupervisoresLogica {

namespace {

// 0 is done; any other answer is shown as the server wrote it.
bool quitar(shell::Llamadas& db, const db::Statement& s)
{
    db::RecordSet rs;
    if (!db.consultar(s, rs)) return false;
    const db::Respuesta r = db::leerRespuesta(rs);
    // Code 0 counts only when an answer is present. A reply with code 5 and a description shows
    // that description; with an empty one, the text of rechazo() is shown.
    if (r.presente && r.codigo == 0) return true;
    Funciones::Mensaje(r.descripcion.isEmpty() ? r.rechazo() : r.descripcion, QStringLiteral("ERROR"), ui::Icon::Information);
    return false;
}

}  // namespace

std::optional<std::vector<Vendedor>> Leer(shell::Llamadas& db, const db::Statement& sentencia)
{
    db::RecordSet rs;
    // nullopt stands for a failed read; a read without rows gives an empty vector, which lets the
    // window tell the two apart.
    if (!db.consultar(sentencia, rs)) return std::nullopt;
    std::vector<Vendedor> filas;
    for (; !rs.eof(); rs.next()) filas.push_back({rs.text(QStringLiteral("IDVENDEDOR")), rs.text(QStringLiteral("NOMBRE"))});
    return filas;
}

std::optional<std::vector<Vendedor>> ListarSupervisores(shell::Llamadas& db, bool buscado, const QString& consulta)
{
    // consulta is used only when buscado is true.
    return Leer(db, buscado ? Buscar(consulta) : Todos());
}

bool QuitarSupervisor(shell::Llamadas& db, const QString& idSupervisor) { return quitar(db, Eliminar(idSupervisor)); }

bool QuitarVendedor(shell::Llamadas& db, const QString& idVendedor, const QString& idSupervisor)
{
    return quitar(db, Quitar(idVendedor, idSupervisor));
}

bool ElegirVendedor(shell::Llamadas& db, int modo, const QString& idVendedor, const QString& idSupervisor, const QString& usuario)
{
    return db.ejecutar(Elegir(modo, idVendedor, idSupervisor, usuario));
}

}  // namespace frmCat_SupervisoresLogica
