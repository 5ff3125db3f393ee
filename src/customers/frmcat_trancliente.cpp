/*
 * Shows the list of transport firms and the form that creates or changes one. The list window
 * fills its grid through Llenar, and abrirDatos opens the form by its registered name, passing the
 * mode and the key. The form reads the firm when first shown, and Grabar sends the boxes back with
 * the key only for a change. An accepted save emits grabado, which is connected to Llenar, so the
 * grid reloads before the form closes.
 */
#include "customers/frmcat_trancliente.h"

#include "base/globales.h"
#include "shell/conexion.h"
#include "ui/controles.h"
#include "ui/messages.h"
#include "ui/teclas.h"

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>

frmCat_TranClienteCon::frmCat_TranClienteCon(const shell::ArgumentosVentana& a)
{
    setObjectName(QStringLiteral("frmCat_TranClienteCon"));
    setWindowTitle(QStringLiteral("Transporte Externo"));
    setAttribute(Qt::WA_DeleteOnClose);
    setTag(a.tag);
    // The first text of each entry is also how the code finds its action: "E" is looked up below
    // by object name and used without a null test, so the key here and the lookup must change
    // together.
    QToolBar* barra = customers::crearBarra(
        this, {{"N", QStringLiteral("Nuevo"), QStringLiteral("Agregar Registro"), [this] { Nuevo(); }},
               {"M", QStringLiteral("Modificar"), QStringLiteral("Modificar Registro"), [this] { Modificar(); }},
               {"E", QStringLiteral("Eliminar"), QStringLiteral("Eliminar Registro"), [] {}},
               {"S", QStringLiteral("Salir"), QStringLiteral("Menu Principal"), [this] { close(); }}});
    // Transport firms are never deleted here.
    barra->findChild<QAction*>(QStringLiteral("E"))->setEnabled(false);
    // Code must stay in column 0, where Modificar reads the key. The headings pair by position
    // with the fields named in Llenar.
    vsData_ = customers::crearGrilla(this, {QStringLiteral("Codigo"), QStringLiteral("Transporte")});
    // The window watches the grid's events so that eventFilter sees Enter before the table handles
    // it.
    vsData_->installEventFilter(this);
    connect(vsData_, &QTableWidget::cellDoubleClicked, this, [this] { Modificar(); });
    auto* layout = customers::pilaLista(this, barra);
    layout->addWidget(vsData_);
    resize(520, 380);
}

void frmCat_TranClienteCon::showEvent(QShowEvent* event)
{
    ui::Ventana::showEvent(event);
    // A window can be shown more than once; abierta_ keeps the load to the first time.
    if (!customers::primeraVez(event, abierta_)) return;
    Llenar();
}

bool frmCat_TranClienteCon::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == vsData_ && event->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(event)->key();
        // Key_Return is the main key and Key_Enter the keypad one. Returning true ends the event
        // here, so the table does not act on it as well.
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            Modificar();
            return true;
        }
    }
    return ui::Ventana::eventFilter(watched, event);
}

void frmCat_TranClienteCon::Llenar()
{
    customers::recargarGrilla(vsData_, db::Statement::opcion(QStringLiteral("xopGetTransporteCliente"), QStringLiteral("01")),
                              {QStringLiteral("IdTran"), QStringLiteral("Nombre")});
}

void frmCat_TranClienteCon::abrirDatos(bool nuevo, const QString& id)
{
    QWidget* w = shell::CrearVentana(QStringLiteral("frmCat_TranClienteData"),
                                     shell::ArgumentosVentana{this, nuevo, QString(), {{QStringLiteral("IdTran"), id}}});
    // No window means nothing to open. The signal is connected before the window is opened, so no
    // save can come before the grid is listening.
    if (!w) return;
    if (auto* d = qobject_cast<frmCat_TranClienteData*>(w)) connect(d, &frmCat_TranClienteData::grabado, this, &frmCat_TranClienteCon::Llenar);
    abrirHija(w);
}

void frmCat_TranClienteCon::Nuevo()
{
    abrirDatos(true, QString());
}

void frmCat_TranClienteCon::Modificar()
{
    const int fila = customers::filaSeleccionada(vsData_);
    // A negative row means nothing is selected. With code 15 in the selected row, the call becomes
    // abrirDatos(false, "15").
    if (fila < 0) return;
    abrirDatos(false, customers::celda(vsData_, fila, 0));
}

frmCat_TranClienteData::frmCat_TranClienteData(const shell::ArgumentosVentana& a) : nuevo_(a.nuevo)
{
    setObjectName(QStringLiteral("frmCat_TranClienteData"));
    setWindowTitle(QStringLiteral("Transporte Externo"));
    setAttribute(Qt::WA_DeleteOnClose);
    setTag(a.tag);
    auto caja = [this](const char* nombre, int largo) {
        auto* c = ui::control<QLineEdit>(this, nombre);
        c->setMaxLength(largo);
        return c;
    };
    // This box is also where the form keeps its key: showEvent and Grabar both turn its text back
    // into a number. It is passed to Bloquear and left out of the select-on-entry loop below
    // because the user does not fill it in.
    IdTran_ = caja("IdTran", 10);
    customers::Bloquear(IdTran_);
    IdTran_->setMaximumWidth(100);
    // A new firm starts with an empty code, whatever the arguments hold.
    IdTran_->setText(nuevo_ ? QString() : a.valores.value(QStringLiteral("IdTran")).toString());
    Nombre_ = caja("Nombre", 100);
    Direccion_ = caja("Direccion", 100);
    Telefono_ = caja("Telefono", 50);
    Contacto_ = caja("Contacto", 100);
    for (QLineEdit* c : {Nombre_, Direccion_, Telefono_, Contacto_}) ui::SeleccionarAlEntrar(c);
    auditoria_ = customers::crearAuditoria(this);
    QHBoxLayout* botones = customers::botonesGrabarSalir(this, [this] { Grabar(); });

    auto* g = new QGridLayout;
    const std::pair<const char*, QLineEdit*> filas[] = {
        {"Código:", IdTran_}, {"Nombre:", Nombre_}, {"Dirección:", Direccion_}, {"Telefono:", Telefono_}, {"Contacto:", Contacto_}};
    // The bound must match the number of entries in filas. The labels hold accented UTF-8 text,
    // hence fromUtf8. Row 0 is aligned left so that the narrow code box stays at the edge of its
    // wider cell.
    for (int i = 0; i < 5; ++i) {
        g->addWidget(new QLabel(QString::fromUtf8(filas[i].first), this), i, 0);
        g->addWidget(filas[i].second, i, 1, i == 0 ? Qt::AlignLeft : Qt::Alignment());
    }
    g->setColumnStretch(1, 1);
    customers::armarFormulario(this, g, auditoria_.marco, botones, 560, 300);
}

void frmCat_TranClienteData::showEvent(QShowEvent* event)
{
    ui::Ventana::showEvent(event);
    if (!customers::primeraVez(event, abierta_)) return;
    // Set before the test for a new firm, so both modes start in the name box.
    Nombre_->setFocus();
    // Read once, when it opens: coming back to the window keeps what the user has typed.
    if (nuevo_) return;
    db::RecordSet rs;
    // The key text "15" is sent as the number 15. rs is tested for rows only after the read
    // succeeded; a failed read or a missing firm leaves the boxes empty.
    if (!Funciones::Consultar(db::Statement::opcion(QStringLiteral("xopGetTransporteCliente"), QStringLiteral("02"))
                                  .integer(QStringLiteral("IdTran"), IdTran_->text().toLongLong()),
                              rs)
        || rs.eof())
        return;
    Nombre_->setText(rs.text(QStringLiteral("Nombre")));
    Direccion_->setText(rs.text(QStringLiteral("Direccion")));
    Telefono_->setText(rs.text(QStringLiteral("Telefono")));
    Contacto_->setText(rs.text(QStringLiteral("Contacto")));
    // A firm keeps only its last change.
    auditoria_.limpiar();
    // Only the change half of the audit block is filled, from the record's Usuario and Fecha.
    auditoria_.idUsuarioModifica->setText(rs.text(QStringLiteral("Usuario")));
    auditoria_.fechaModifica->setText(customers::FechaHora(rs.field(QStringLiteral("Fecha"))));
}

void frmCat_TranClienteData::Grabar()
{
    // Only a change sends IdTran; a new firm goes without it.
    db::Statement s = nuevo_ ? db::Statement::opcion(QStringLiteral("xopSetTransporteCliente"), QStringLiteral("01"))
                             : db::Statement::opcion(QStringLiteral("xopSetTransporteCliente"), QStringLiteral("02"))
                                   .integer(QStringLiteral("IdTran"), IdTran_->text().toLongLong());
    // The result of the chain is dropped and s itself is sent, so this relies on text() changing
    // the statement in place.
    s.text(QStringLiteral("Nombre"), Nombre_->text())
        .text(QStringLiteral("Direccion"), Direccion_->text())
        .text(QStringLiteral("Telefono"), Telefono_->text())
        .text(QStringLiteral("Contacto"), Contacto_->text())
        .text(QStringLiteral("Usuario"), Sesion::gIdUsuario);
    // A failed save returns here, with the form still open and the typed text kept. On success
    // grabado goes out before close, while the form still exists.
    if (!Funciones::Grabar(s)) return;
    emit grabado();
    close();
}
