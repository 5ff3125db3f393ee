#include "customers/frmcat_clientescontactos.h"

#include "base/globales.h"
#include "shell/llamadas.h"
#include "ui/controles.h"
#include "ui/teclas.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolBar>
#include <QVBoxLayout>

using namespace frmCat_ClientesContactosLogica;

frmCat_ClientesContactosCon* frmCat_ClientesContactosCon::Abrir(QWidget* origen, const Apertura& apertura, bool deshabilitar)
{
    auto* w = new frmCat_ClientesContactosCon(apertura);
    ui::abrirHija(origen, w, deshabilitar);
    return w;
}

frmCat_ClientesContactosCon::frmCat_ClientesContactosCon(const Apertura& a)
    : vsData_(this, "vsData",
              {{QStringLiteral("ID"), [](const Contacto& c) { return QString::number(c.idContacto); }},
               {QStringLiteral("Nombre"), [](const Contacto& c) { return c.nombre; }},
               {QStringLiteral("Puesto"), [](const Contacto& c) { return c.puesto; }},
               {QStringLiteral("eMail"), [](const Contacto& c) { return c.mail; }},
               {QStringLiteral("Telefono"), [](const Contacto& c) { return c.telefono; }}},
              true)
{
    setObjectName(QStringLiteral("frmCat_ClientesContactosCon"));
    setAttribute(Qt::WA_DeleteOnClose);
    setTag(a.idCliente);
    setWindowTitle(QStringLiteral("Contactos: [%1] [%2]").arg(a.idCliente, a.nombre));
    QToolBar* barra = ui::barraAcciones(
        this, "Toolbar1",
        {{.clave = QStringLiteral("N"), .texto = QStringLiteral("Nuevo"), .ayuda = QStringLiteral("Agregar Solicitud"),
          .icono = QStyle::SP_FileIcon, .ejecutar = [this] { Nuevo(); }},
         {.clave = QStringLiteral("M"), .texto = QStringLiteral("Modificar"), .ayuda = QStringLiteral("Modificar Solicitud"),
          .icono = QStyle::SP_FileDialogDetailedView, .ejecutar = [this] { Modificar(); }},
         {.clave = QStringLiteral("E"), .texto = QStringLiteral("Eliminar"), .ayuda = QStringLiteral("Eliminar Solicitud"),
          .icono = QStyle::SP_TrashIcon, .ejecutar = [this] { Eliminar(); }},
         {.clave = QStringLiteral("S"), .texto = QStringLiteral("Salir"), .ayuda = QStringLiteral("Menu Principal"),
          .icono = QStyle::SP_ArrowBack, .ejecutar = [this] { close(); }, .separadorAntes = true}},
        ui::EstiloBarra::IconoSobreTexto, true);
    // A double click opens the contact; Enter on the grid does nothing of its own.
    connect(vsData_.vista(), &QAbstractItemView::doubleClicked, this, [this] { Modificar(); });
    ui::cuerpoLista(this, barra, false)->addWidget(vsData_.vista());
    resize(760, 340);
}

void frmCat_ClientesContactosCon::Llenar()
{
    vsData_.mostrar(Listar(shell::Llamadas::Reales(), tag()).value_or(std::vector<Contacto>{}));
    vsData_.vista()->ajustarColumnas();
}

void frmCat_ClientesContactosCon::Nuevo()
{
    frmCat_ClientesContactosData::Abrir(this, {.nuevo = true, .idCliente = tag()});
}

void frmCat_ClientesContactosCon::Modificar()
{
    if (const Contacto* c = vsData_.elegida()) frmCat_ClientesContactosData::Abrir(this, {.nuevo = false, .idContacto = c->idContacto, .idCliente = tag()});
}

void frmCat_ClientesContactosCon::Eliminar()
{
    const Contacto* c = vsData_.elegida();
    if (c && frmCat_ClientesContactosLogica::Eliminar(shell::Llamadas::Reales(), c->idContacto, Sesion::gIdUsuario)) Llenar();
}

frmCat_ClientesContactosData* frmCat_ClientesContactosData::Abrir(QWidget* origen, const Apertura& apertura)
{
    auto* w = new frmCat_ClientesContactosData(apertura);
    ui::abrirHija(origen, w);
    return w;
}

frmCat_ClientesContactosData::frmCat_ClientesContactosData(const Apertura& a) : apertura_(a)
{
    setObjectName(QStringLiteral("frmCat_ClientesContactosData"));
    setWindowTitle(QStringLiteral("Informacion de Contacto"));
    setAttribute(Qt::WA_DeleteOnClose);
    if (!a.nuevo) setTag(QString::number(a.idContacto));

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
    auditoria_ = new ui::Auditoria(this, ui::Auditoria::Estilo::Etiquetas);

    auto* g = new QGridLayout;
    const std::pair<const char*, QLineEdit*> filas[] = {
        {"Nombre:", Nombre_}, {"Puesto:", Puesto_}, {"eMail:", eMail_}, {"Telefono:", Telefono_}};
    for (int i = 0; i < 4; ++i) {
        g->addWidget(new QLabel(QString::fromUtf8(filas[i].first), this), i, 0);
        g->addWidget(filas[i].second, i, 1);
    }
    armar(g, auditoria_, 560, 280);
}

void frmCat_ClientesContactosData::alAbrir()
{
    // Read once, when it opens: coming back to the window keeps what the user has typed.
    if (apertura_.nuevo) return;
    const auto d = LeerContacto(shell::Llamadas::Reales(), apertura_.idContacto);
    if (!d) return;
    Nombre_->setText(d->contacto.nombre);
    Puesto_->setText(d->contacto.puesto);
    eMail_->setText(d->contacto.mail);
    Telefono_->setText(d->contacto.telefono);
    auditoria_->mostrar(d->auditoria);
}

void frmCat_ClientesContactosData::Grabar()
{
    const Contacto c{apertura_.idContacto, Nombre_->text(), Puesto_->text(), eMail_->text(), Telefono_->text()};
    if (!Guardar(shell::Llamadas::Reales(), apertura_.nuevo, apertura_.idCliente, c, Sesion::gIdUsuario)) return;
    emit grabado(tag());
    close();
}
