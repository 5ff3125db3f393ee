#include "catalog/frmcat_regulados.h"

#include "base/globales.h"
#include "catalog/frmcat_regulados_logica.h"
#include "shell/llamadas.h"
#include "shell/zconsultas.h"
#include "ui/consulta.h"
#include "ui/controles.h"
#include "ui/messages.h"
#include "ui/teclas.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTimer>
#include <QVBoxLayout>

using namespace frmCat_ReguladosLogica;

namespace {

QPushButton* boton(QWidget* padre, const char* nombre, const QString& texto)
{
    auto* b = ui::control<QPushButton>(padre, nombre, texto);
    b->setAutoDefault(false);
    return b;
}

template <typename Fila>
void mostrar(ui::Lista<Fila>& lista, std::optional<std::vector<Fila>> filas)
{
    if (!filas) return;
    lista.mostrar(std::move(*filas));
    lista.vista()->ajustarColumnas();
}

}  // namespace

frmCat_ReguladosCon::frmCat_ReguladosCon(const shell::ArgumentosVentana&)
    : lvData_(this, "lvData",
              {{QStringLiteral("IdTabla"), [](const Regulado& r) { return QString::number(r.id); }},
               {QStringLiteral("Codigo"), [](const Regulado& r) { return r.idArticulo; }},
               {QStringLiteral("Articulo"), [](const Regulado& r) { return r.articulo; }},
               {QStringLiteral("Tipo"), [](const Regulado& r) { return r.tipo; }}})
{
    setObjectName(QStringLiteral("frmCat_ReguladosCon"));
    setWindowTitle(QStringLiteral("Listado de Productos Regulados"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* cNuevo = boton(this, "cNuevo", QStringLiteral("Nuevo"));
    auto* cModificar = boton(this, "cModificar", QStringLiteral("Modificar"));
    // No operation removes a rule.
    auto* cEliminar = boton(this, "cEliminar", QStringLiteral("Eliminar"));
    cEliminar->setEnabled(false);
    auto* cSalida = boton(this, "cSalida", QStringLiteral("Salida"));
    auto* barra = new QHBoxLayout;
    for (QPushButton* b : {cNuevo, cModificar, cEliminar, cSalida}) barra->addWidget(b);
    barra->addStretch();
    auto* lay = new QVBoxLayout(this);
    lay->addLayout(barra);
    lay->addWidget(lvData_.vista(), 1);
    resize(720, 420);
    connect(cNuevo, &QPushButton::clicked, this, &frmCat_ReguladosCon::Nuevo);
    connect(cModificar, &QPushButton::clicked, this, &frmCat_ReguladosCon::Modificar);
    connect(lvData_.vista(), &QAbstractItemView::doubleClicked, this, &frmCat_ReguladosCon::Modificar);
    connect(cSalida, &QPushButton::clicked, this, &QWidget::close);
}

void frmCat_ReguladosCon::Cargar()
{
    mostrar(lvData_, Listar(shell::Llamadas::Reales()));
}

void frmCat_ReguladosCon::Nuevo()
{
    frmCat_ReguladosData::Abrir(this, {.nuevo = true});
}

void frmCat_ReguladosCon::Modificar()
{
    const Regulado* r = lvData_.elegida();
    if (!r) return;
    frmCat_ReguladosData::Abrir(this, {.nuevo = false, .idRegulado = r->id});
}

frmCat_ReguladosData* frmCat_ReguladosData::Abrir(QWidget* origen, const Apertura& apertura)
{
    auto* w = new frmCat_ReguladosData(apertura);
    ui::abrirHija(origen, w);
    return w;
}

frmCat_ReguladosData::frmCat_ReguladosData(const Apertura& a)
    : nuevo_(a.nuevo),
      idRegulado_(a.idRegulado),
      lvData_(this, "lvData",
              {{QStringLiteral("IdTabla"), [](const Excepcion& e) { return QString::number(e.idTabla); }},
               {QStringLiteral("Tipo Cliente"), [](const Excepcion& e) { return e.tipo; }},
               {QStringLiteral("Codigo"), [](const Excepcion& e) { return e.idCliente; }},
               {QStringLiteral("Cliente"), [](const Excepcion& e) { return e.cliente; }}})
{
    setObjectName(QStringLiteral("frmCat_ReguladosData"));
    setWindowTitle(QStringLiteral("Articulos Regulados"));
    setAttribute(Qt::WA_DeleteOnClose);

    auto* cGrabar = boton(this, "cGrabar", QStringLiteral("Grabar"));
    auto* cSalir = boton(this, "cSalir", QStringLiteral("Salir"));
    IdArticulo_ = ui::control<QLineEdit>(this, "IdArticulo");
    IdArticulo_->setReadOnly(true);
    IdArticulo_->setToolTip(QStringLiteral("[F1] o doble click para buscar el articulo"));
    IdArticulo_->installEventFilter(this);
    Articulo_ = ui::control<QLabel>(this, "Articulo");
    Tipo_ = ui::control<QLabel>(this, "Tipo");
    for (QLabel* l : {Articulo_, Tipo_}) {
        l->setFrameShape(QFrame::StyledPanel);
        l->setMinimumWidth(280);
    }
    Maximo_ = ui::control<QLineEdit>(this, "Maximo");
    Maximo_->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9,]*\\.?[0-9]*")), Maximo_));
    Maximo_->setAlignment(Qt::AlignRight);
    Maximo_->installEventFilter(this);
    connect(Maximo_, &QLineEdit::editingFinished, this, [this] { Maximo_->setText(FormatoMaximo(Maximo_->text())); });
    Dias_ = ui::control<QLineEdit>(this, "Dias");
    Dias_->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,5}")), Dias_));
    Dias_->setAlignment(Qt::AlignRight);
    Dias_->installEventFilter(this);
    auto* cMas = boton(this, "cMas", QStringLiteral("+"));
    auto* cMenos = boton(this, "cMenos", QStringLiteral("-"));

    auto* barra = new QHBoxLayout;
    barra->addWidget(cGrabar);
    barra->addWidget(cSalir);
    barra->addStretch();
    auto* datos = new QGridLayout;
    datos->addWidget(new QLabel(QStringLiteral("Codigo:"), this), 0, 0);
    datos->addWidget(IdArticulo_, 0, 1);
    datos->addWidget(new QLabel(QStringLiteral("Articulo:"), this), 1, 0);
    datos->addWidget(Articulo_, 1, 1, 1, 3);
    datos->addWidget(new QLabel(QStringLiteral("Tipo:"), this), 2, 0);
    datos->addWidget(Tipo_, 2, 1, 1, 3);
    datos->addWidget(new QLabel(QStringLiteral("Maximo:"), this), 3, 0);
    datos->addWidget(Maximo_, 3, 1);
    datos->addWidget(new QLabel(QStringLiteral("En Kilos/Litros/Unidades segun sea el caso."), this), 3, 2, 1, 2);
    datos->addWidget(new QLabel(QStringLiteral("Cada:"), this), 4, 0);
    datos->addWidget(Dias_, 4, 1);
    datos->addWidget(new QLabel(QStringLiteral("Dias."), this), 4, 2);
    datos->setColumnStretch(3, 1);
    auto* excepciones = new QHBoxLayout;
    excepciones->addWidget(new QLabel(QStringLiteral("A excepcion de:"), this));
    excepciones->addStretch();
    excepciones->addWidget(cMas);
    excepciones->addWidget(cMenos);
    auto* lay = new QVBoxLayout(this);
    lay->addLayout(barra);
    lay->addLayout(datos);
    lay->addLayout(excepciones);
    lay->addWidget(lvData_.vista(), 1);
    resize(620, 460);

    ui::EnterAvanza(this);
    connect(cGrabar, &QPushButton::clicked, this, [this] { Grabar(); });
    connect(cMas, &QPushButton::clicked, this, &frmCat_ReguladosData::AgregarExcepcion);
    connect(cMenos, &QPushButton::clicked, this, &frmCat_ReguladosData::RemoverExcepcion);
    connect(cSalir, &QPushButton::clicked, this, &QWidget::close);
}

void frmCat_ReguladosData::alAbrir()
{
    if (!nuevo_) cargarRegla();
}

void frmCat_ReguladosData::alReactivar()
{
    if (!nuevo_) cargarRegla();
}

void frmCat_ReguladosData::cargarRegla()
{
    const auto regla = LeerRegla(shell::Llamadas::Reales(), idRegulado_);
    if (!regla) return;
    if (const auto& d = *regla) {
        IdArticulo_->setText(d->idArticulo);
        Articulo_->setText(d->articulo);
        Tipo_->setText(d->tipo);
        ui::setTag(Tipo_, d->idTipoArticulo);
        Maximo_->setText(d->maximo);
        Dias_->setText(d->dias);
    }
    CargarExcepciones();
}

void frmCat_ReguladosData::CargarExcepciones()
{
    mostrar(lvData_, LeerExcepciones(shell::Llamadas::Reales(), idRegulado_));
}

bool frmCat_ReguladosData::Grabar()
{
    const auto id = GrabarRegla(shell::Llamadas::Reales(), {IdArticulo_->text(), ui::tag(Tipo_), Maximo_->text(), Dias_->text()},
                                Sesion::gIdUsuario, idRegulado_);
    if (!id) return false;
    idRegulado_ = *id;
    return true;
}

void frmCat_ReguladosData::AgregarExcepcion()
{
    if (!Grabar()) return;
    // The look-up writes nothing itself: the chosen customer is excepted here, and a refusal keeps it open.
    ui::ProtocoloConsulta p;
    p.tipo = 14;
    p.origen = this;
    p.alElegir = [this](const ui::Fila& fila) {
        if (!frmCat_ReguladosLogica::AgregarExcepcion(shell::Llamadas::Reales(), idRegulado_, fila, Sesion::gIdUsuario)) return false;
        CargarExcepciones();
        return true;
    };
    zConsultas::Mostrar(std::move(p));
}

void frmCat_ReguladosData::RemoverExcepcion()
{
    const Excepcion* e = lvData_.elegida();
    if (!e) return;
    if (QuitarExcepcion(shell::Llamadas::Reales(), e->idTabla)) CargarExcepciones();
}

void frmCat_ReguladosData::BuscarArticulo()
{
    // The article of a saved rule stays.
    if (!nuevo_ || idRegulado_ != 0) return;
    ui::ProtocoloConsulta p;
    p.tipo = 13;
    p.modoRetorno = QStringLiteral("ESP3");
    p.origen = this;
    p.txtDestino = IdArticulo_;
    p.objDestino = Articulo_;
    p.lblDestino = Tipo_;
    p.foco = Maximo_;
    zConsultas::Mostrar(std::move(p));
}

bool frmCat_ReguladosData::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == IdArticulo_) {
        if (evento->type() == QEvent::MouseButtonDblClick
            || (evento->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(evento)->key() == Qt::Key_F1)) {
            BuscarArticulo();
            return true;
        }
    }
    if ((objeto == Maximo_ || objeto == Dias_) && evento->type() == QEvent::FocusIn) {
        auto* caja = static_cast<QLineEdit*>(objeto);
        QTimer::singleShot(0, caja, [caja] { caja->selectAll(); });
    }
    return ui::Ventana::eventFilter(objeto, evento);
}
