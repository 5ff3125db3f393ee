/*
 * Lists the contacts of one customer and edits them one at a time in a second window. The list
 * window carries the customer code as its tag and reads the grid again when it first shows, when
 * it is reactivated and after a deletion. Nuevo and Modificar open the data window, passing the
 * customer code among the values and, for a change, the contact number as the tag. The data window
 * reads its contact once, sends the boxes as one statement and closes when that is accepted.
 */
#include "customers/frmcat_clientescontactos.h"

#include "base/globales.h"
#include "shell/conexion.h"
#include "ui/controles.h"
#include "ui/messages.h"
#include "ui/teclas.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>

frmCat_ClientesContactosCon::frmCat_ClientesContactosCon(const shell::ArgumentosVentana& a)
{
    setObjectName(QStringLiteral("frmCat_ClientesContactosCon"));
    setAttribute(Qt::WA_DeleteOnClose);
    setTag(a.tag);
    // Both values go into one arg call, so a customer name that contains "%1" is not taken for a
    // placeholder.
    setWindowTitle(QStringLiteral("Contactos: [%1] [%2]").arg(a.tag, a.valores.value(QStringLiteral("Nombre")).toString()));
    QToolBar* barra = customers::crearBarra(
        this, {{"N", QStringLiteral("Nuevo"), QStringLiteral("Agregar Solicitud"), [this] { Nuevo(); }},
               {"M", QStringLiteral("Modificar"), QStringLiteral("Modificar Solicitud"), [this] { Modificar(); }},
               {"E", QStringLiteral("Eliminar"), QStringLiteral("Eliminar Solicitud"), [this] { Eliminar(); }},
               {"S", QStringLiteral("Salir"), QStringLiteral("Menu Principal"), [this] { close(); }}});
    // Column 0 must stay the contact ID: Modificar and Eliminar read it back from the grid by that
    // index. The headings follow the order of the fields listed in Llenar.
    vsData_ = customers::crearGrilla(this, {QStringLiteral("ID"), QStringLiteral("Nombre"), QStringLiteral("Puesto"),
                                            QStringLiteral("eMail"), QStringLiteral("Telefono")});
    connect(vsData_, &QTableWidget::cellDoubleClicked, this, [this] { Modificar(); });
    auto* layout = customers::pilaLista(this, barra);
    layout->addWidget(vsData_);
    resize(760, 340);
}

void frmCat_ClientesContactosCon::showEvent(QShowEvent* event)
{
    ui::Ventana::showEvent(event);
    // Only the first showing loads from here; later refreshes come through alReactivar.
    if (!customers::primeraVez(event, abierta_)) return;
    Llenar();
}

void frmCat_ClientesContactosCon::alReactivar()
{
    Llenar();
}

void frmCat_ClientesContactosCon::Llenar()
{
    // The field names fill the columns from left to right, so adding or moving one means changing
    // the headings in the constructor too.
    customers::recargarGrilla(vsData_, db::Statement::opcion(QStringLiteral("xopGetClientes"), QStringLiteral("08"))
                                  .text(QStringLiteral("IdCliente"), tag()),
                              {QStringLiteral("IdContacto"), QStringLiteral("Nombre"), QStringLiteral("Puesto"),
                               QStringLiteral("eMail"), QStringLiteral("Telefono")});
}

void frmCat_ClientesContactosCon::Nuevo()
{
    // A new contact has no number yet, so the tag stays empty and the customer code travels in the
    // values, where the data window looks for it.
    QWidget* w = shell::CrearVentana(QStringLiteral("frmCat_ClientesContactosData"),
                                     shell::ArgumentosVentana{this, true, QString(), {{QStringLiteral("IdCliente"), tag()}}});
    if (w) abrirHija(w);
}

void frmCat_ClientesContactosCon::Modificar()
{
    const int fila = customers::filaSeleccionada(vsData_);
    // A negative row means nothing is selected, so there is no contact to open.
    if (fila < 0) return;
    QWidget* w = shell::CrearVentana(QStringLiteral("frmCat_ClientesContactosData"),
                                     shell::ArgumentosVentana{this, false, customers::celda(vsData_, fila, 0),
                                                              {{QStringLiteral("IdCliente"), tag()}}});
    if (w) abrirHija(w);
}

void frmCat_ClientesContactosCon::Eliminar()
{
    const int fila = customers::filaSeleccionada(vsData_);
    if (fila < 0) return;
    if (!Funciones::Preguntar(QStringLiteral("Desea eliminar el contacto seleccionado"), QStringLiteral("Eliminar?"))) return;
    // The list is read again whatever the answer to the deletion was, so the grid shows what the
    // server holds.
    Funciones::Grabar(db::Statement::opcion(QStringLiteral("xopSetClientes"), QStringLiteral("04"))
                          .integer(QStringLiteral("IdContacto"), customers::celda(vsData_, fila, 0).toLongLong())
                          .text(QStringLiteral("IdUsuario"), Sesion::gIdUsuario));
    Llenar();
}

frmCat_ClientesContactosData::frmCat_ClientesContactosData(const shell::ArgumentosVentana& a)
    : nuevo_(a.nuevo), idCliente_(a.valores.value(QStringLiteral("IdCliente")).toString())
{
    setObjectName(QStringLiteral("frmCat_ClientesContactosData"));
    setWindowTitle(QStringLiteral("Informacion de Contacto"));
    setAttribute(Qt::WA_DeleteOnClose);
    setTag(a.tag);

    auto caja = [this](const char* nombre, int largo) {
        auto* c = ui::control<QLineEdit>(this, nombre);
        c->setMaxLength(largo);
        ui::SeleccionarAlEntrar(c);
        return c;
    };
    Nombre_ = caja("Nombre", 150);
    Puesto_ = caja("Puesto", 150);
    eMail_ = caja("eMail", 150);
    Telefono_ = caja("Telefono", 20);
    auditoria_ = customers::crearAuditoria(this);
    QHBoxLayout* botones = customers::botonesGrabarSalir(this, [this] { Grabar(); });

    auto* g = new QGridLayout;
    // Each caption is paired with its box here, and the position in the array is the grid row:
    // "eMail:" at index 2 goes to row 2.
    const std::pair<const char*, QLineEdit*> filas[] = {
        {"Nombre:", Nombre_}, {"Puesto:", Puesto_}, {"eMail:", eMail_}, {"Telefono:", Telefono_}};
    for (int i = 0; i < 4; ++i) {
        g->addWidget(new QLabel(QString::fromUtf8(filas[i].first), this), i, 0);
        g->addWidget(filas[i].second, i, 1);
    }
    customers::armarFormulario(this, g, auditoria_.marco, botones, 560, 280);
}

void frmCat_ClientesContactosData::showEvent(QShowEvent* event)
{
    ui::Ventana::showEvent(event);
    if (!customers::primeraVez(event, abierta_)) return;
    // Read once, when it opens: coming back to the window keeps what the user has typed.
    if (nuevo_) return;
    db::RecordSet rs;
    // The eof test runs only after a successful query. If either condition stops the read, the
    // boxes and the audit frame stay as they were built.
    if (!Funciones::Consultar(db::Statement::opcion(QStringLiteral("xopGetClientes"), QStringLiteral("09"))
                                  .integer(QStringLiteral("IdContacto"), tag().toLongLong()),
                              rs)
        || rs.eof())
        return;
    Nombre_->setText(rs.text(QStringLiteral("Nombre")));
    Puesto_->setText(rs.text(QStringLiteral("Puesto")));
    eMail_->setText(rs.text(QStringLiteral("eMail")));
    Telefono_->setText(rs.text(QStringLiteral("Telefono")));
    auditoria_.mostrar(rs);
}

void frmCat_ClientesContactosData::Grabar()
{
    // Option 02 creates and needs the customer code; option 03 changes and needs the contact
    // number from the tag instead. The four texts and the user that follow are common to both.
    db::Statement s = nuevo_ ? db::Statement::opcion(QStringLiteral("xopSetClientes"), QStringLiteral("02"))
                                   .text(QStringLiteral("IdCliente"), idCliente_)
                             : db::Statement::opcion(QStringLiteral("xopSetClientes"), QStringLiteral("03"))
                                   .integer(QStringLiteral("IdContacto"), tag().toLongLong());
    s.text(QStringLiteral("NombreContacto"), Nombre_->text())
        .text(QStringLiteral("PuestoContacto"), Puesto_->text())
        .text(QStringLiteral("eMailContacto"), eMail_->text())
        .text(QStringLiteral("TelefonoContacto"), Telefono_->text())
        .text(QStringLiteral("IdUsuario"), Sesion::gIdUsuario);
    if (!Funciones::Grabar(s)) return;
    // Reached only after an accepted save; the list behind then reads itself again when it is
    // reactivated.
    close();
}
