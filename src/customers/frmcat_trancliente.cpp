#include "customers/frmcat_trancliente.h"

#include "base/globales.h"
#include "shell/llamadas.h"
#include "ui/controles.h"
#include "ui/teclas.h"

#include <QAction>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolBar>
#include <QVBoxLayout>

using namespace frmCat_TranClienteLogica;

frmCat_TranClienteCon::frmCat_TranClienteCon(const shell::ArgumentosVentana& a)
    : vsData_(this, "vsData",
              {{QStringLiteral("Codigo"), [](const Transporte& t) { return QString::number(t.id); }},
               {QStringLiteral("Transporte"), [](const Transporte& t) { return t.nombre; }}},
              true)
{
    setObjectName(QStringLiteral("frmCat_TranClienteCon"));
    setWindowTitle(QStringLiteral("Transporte Externo"));
    setAttribute(Qt::WA_DeleteOnClose);
    setTag(a.tag);
    QToolBar* barra = ui::barraAcciones(
        this, "Toolbar1",
        {{.clave = QStringLiteral("N"), .texto = QStringLiteral("Nuevo"), .ayuda = QStringLiteral("Agregar Registro"),
          .icono = QStyle::SP_FileIcon, .ejecutar = [this] { Nuevo(); }},
         {.clave = QStringLiteral("M"), .texto = QStringLiteral("Modificar"), .ayuda = QStringLiteral("Modificar Registro"),
          .icono = QStyle::SP_FileDialogDetailedView, .ejecutar = [this] { Modificar(); }},
         {.clave = QStringLiteral("E"), .texto = QStringLiteral("Eliminar"), .ayuda = QStringLiteral("Eliminar Registro"),
          .icono = QStyle::SP_TrashIcon},
         {.clave = QStringLiteral("S"), .texto = QStringLiteral("Salir"), .ayuda = QStringLiteral("Menu Principal"),
          .icono = QStyle::SP_ArrowBack, .ejecutar = [this] { close(); }, .separadorAntes = true}},
        ui::EstiloBarra::IconoSobreTexto, true);
    // Transport firms are never deleted here.
    ui::accionDe(barra, QStringLiteral("E"))->setEnabled(false);
    connect(vsData_.vista(), &ui::VistaTabla::elegida, this, &frmCat_TranClienteCon::Modificar);
    ui::cuerpoLista(this, barra, false)->addWidget(vsData_.vista());
    resize(520, 380);
}

void frmCat_TranClienteCon::Llenar()
{
    vsData_.mostrar(Listar(shell::Llamadas::Reales()).value_or(std::vector<Transporte>{}));
    vsData_.vista()->ajustarColumnas();
}

void frmCat_TranClienteCon::abrirDatos(bool nuevo, qint64 id)
{
    auto* d = frmCat_TranClienteData::Abrir(this, {.nuevo = nuevo, .idTran = id});
    connect(d, &frmCat_TranClienteData::grabado, this, &frmCat_TranClienteCon::Llenar);
}

void frmCat_TranClienteCon::Nuevo()
{
    abrirDatos(true, 0);
}

void frmCat_TranClienteCon::Modificar()
{
    if (const Transporte* t = vsData_.elegida()) abrirDatos(false, t->id);
}

frmCat_TranClienteData* frmCat_TranClienteData::Abrir(QWidget* origen, const Apertura& apertura)
{
    auto* w = new frmCat_TranClienteData(apertura);
    ui::abrirHija(origen, w);
    return w;
}

frmCat_TranClienteData::frmCat_TranClienteData(const Apertura& a) : apertura_(a)
{
    setObjectName(QStringLiteral("frmCat_TranClienteData"));
    setWindowTitle(QStringLiteral("Transporte Externo"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto caja = [this](const char* nombre, int largo) {
        auto* c = ui::control<QLineEdit>(this, nombre);
        c->setMaxLength(largo);
        return c;
    };
    IdTran_ = caja("IdTran", 10);
    ui::bloquear(IdTran_);
    IdTran_->setMaximumWidth(100);
    IdTran_->setText(a.nuevo ? QString() : QString::number(a.idTran));
    Nombre_ = caja("Nombre", 100);
    Direccion_ = caja("Direccion", 100);
    Telefono_ = caja("Telefono", 50);
    Contacto_ = caja("Contacto", 100);
    for (QLineEdit* c : {Nombre_, Direccion_, Telefono_, Contacto_}) ui::SeleccionarAlEntrar(c);
    auditoria_ = new ui::Auditoria(this, ui::Auditoria::Estilo::Etiquetas);

    auto* g = new QGridLayout;
    const std::pair<const char*, QLineEdit*> filas[] = {
        {"Código:", IdTran_}, {"Nombre:", Nombre_}, {"Dirección:", Direccion_}, {"Telefono:", Telefono_}, {"Contacto:", Contacto_}};
    for (int i = 0; i < 5; ++i) {
        g->addWidget(new QLabel(QString::fromUtf8(filas[i].first), this), i, 0);
        g->addWidget(filas[i].second, i, 1, i == 0 ? Qt::AlignLeft : Qt::Alignment());
    }
    g->setColumnStretch(1, 1);
    armar(g, auditoria_, 560, 300);
}

void frmCat_TranClienteData::alAbrir()
{
    Nombre_->setFocus();
    // Read once, when it opens: coming back to the window keeps what the user has typed.
    if (apertura_.nuevo) return;
    const auto d = LeerDatos(shell::Llamadas::Reales(), apertura_.idTran);
    if (!d) return;
    Nombre_->setText(d->nombre);
    Direccion_->setText(d->direccion);
    Telefono_->setText(d->telefono);
    Contacto_->setText(d->contacto);
    auditoria_->mostrar(d->auditoria);
}

void frmCat_TranClienteData::Grabar()
{
    if (!Guardar(shell::Llamadas::Reales(), apertura_.nuevo, apertura_.idTran,
                 {Nombre_->text(), Direccion_->text(), Telefono_->text(), Contacto_->text()}, Sesion::gIdUsuario))
        return;
    emit grabado(IdTran_->text());
    close();
}
