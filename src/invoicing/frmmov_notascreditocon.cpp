#include "invoicing/frmmov_notascreditocon.h"

#include "base/globales.h"
#include "base/texto.h"
#include "print/format.h"
#include "shell/combosdb.h"
#include "shell/llamadas.h"
#include "ui/combos.h"
#include "ui/controles.h"
#include "ui/messages.h"
#include "ui/teclas.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>

using namespace frmMov_NotasCreditoConLogica;

namespace {

QLabel* valor(QWidget* padre, const char* nombre, int ancho)
{
    auto* l = ui::control<QLabel>(padre, nombre);
    l->setFrameShape(QFrame::StyledPanel);
    l->setFrameShadow(QFrame::Sunken);
    l->setMinimumWidth(ancho);
    l->setMinimumHeight(22);
    return l;
}

QLabel* rotulo(QWidget* padre, const QString& texto)
{
    auto* l = new QLabel(texto, padre);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

QPushButton* boton(QWidget* padre, const char* nombre, const QString& texto)
{
    auto* b = ui::control<QPushButton>(padre, nombre, texto);
    b->setAutoDefault(false);
    b->setMinimumWidth(100);
    return b;
}

// The quantity and value columns right-aligned as amounts are, their headers too.
QList<ui::ColumnaFila<Linea>> columnas()
{
    const Qt::Alignment derecha = Qt::AlignRight;
    return {{QStringLiteral("Id"), [](const Linea& l) { return QString::number(l.idTabla); }},
            {.titulo = QStringLiteral("Cantidad"), .texto = [](const Linea& l) { return Monto(l.cantidad); },
             .alineacion = derecha, .alineacionTitulo = derecha},
            {QStringLiteral("Detalle"), [](const Linea& l) { return l.descripcion; }},
            {.titulo = QStringLiteral("Valor"), .texto = [](const Linea& l) { return Monto(l.valor); },
             .alineacion = derecha, .alineacionTitulo = derecha}};
}

bool esEnter(const QKeyEvent* k)
{
    return k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
}

}  // namespace

frmMov_NotasCreditoCon::frmMov_NotasCreditoCon(const shell::ArgumentosVentana&)
{
    setObjectName(QStringLiteral("frmMov_NotasCreditoCon"));
    setWindowTitle(QStringLiteral("Nota de Credito/Debito"));
    setAttribute(Qt::WA_DeleteOnClose);
    construir();
}

void frmMov_NotasCreditoCon::construir()
{
    Serie_ = ui::control<QComboBox>(this, "Serie");
    Serie_->setMinimumWidth(260);
    Numero_ = ui::control<QLineEdit>(this, "Numero");
    Numero_->setMaxLength(10);
    ui::FiltrarSoloDigitos(Numero_);
    ui::SeleccionarAlEntrar(Numero_);
    // Enter checks the invoice before the digits' filter swallows it.
    Numero_->installEventFilter(this);
    tNombre_ = valor(this, "tNombre", 380);
    Fecha_ = valor(this, "Fecha", 110);
    IdMoneda_ = ui::control<QLabel>(this, "IdMoneda", QStringLiteral("Moneda:"));
    IdMoneda_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Moneda_ = valor(this, "Moneda", 110);
    Valor_ = valor(this, "Valor", 110);
    Valor_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    SerieNC_ = ui::control<QComboBox>(this, "SerieNC");
    SerieNC_->setMinimumWidth(260);
    IdNC_ = valor(this, "IdNC", 110);
    IdNC_->setText(kAutomatico);

    lvData_ = std::make_unique<ui::Lista<Linea>>(this, "lvData", columnas());
    ui::VistaLista* lista = lvData_->vista();
    lista->header()->setStretchLastSection(false);
    lista->header()->resizeSection(0, 70);
    lista->header()->resizeSection(1, 90);
    lista->header()->setSectionResizeMode(2, QHeaderView::Stretch);
    lista->header()->resizeSection(3, 110);
    lista->setMinimumHeight(200);
    lista->installEventFilter(this);

    TotalNC_ = valor(this, "TotalNC", 110);
    TotalNC_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    TotalNC_->setText(QStringLiteral("0.00"));
    auto* ayuda = ui::control<QLabel>(this, "Label3",
                                      QStringLiteral("[Ins] - Agrega Linea de Detalle   [Enter] - Modifica Linea   [Del] - Elimina Linea"));
    auto* cImprimir = boton(this, "cImprimir", QStringLiteral("Imprimir"));
    auto* cReImp = boton(this, "cReImp", QStringLiteral("Re Imprimir"));
    auto* cSalida = boton(this, "cSalida", QStringLiteral("Salida"));

    auto* factura = new QGridLayout;
    factura->addWidget(rotulo(this, QStringLiteral("Serie:")), 0, 0);
    factura->addWidget(Serie_, 0, 1, 1, 3);
    factura->addWidget(rotulo(this, QStringLiteral("Numero:")), 0, 4);
    factura->addWidget(Numero_, 0, 5);
    factura->addWidget(rotulo(this, QStringLiteral("Cliente:")), 1, 0);
    factura->addWidget(tNombre_, 1, 1, 1, 5);
    factura->addWidget(rotulo(this, QStringLiteral("Fecha:")), 2, 0);
    factura->addWidget(Fecha_, 2, 1);
    factura->addWidget(IdMoneda_, 2, 2);
    factura->addWidget(Moneda_, 2, 3);
    factura->addWidget(rotulo(this, QStringLiteral("Valor:")), 2, 4);
    factura->addWidget(Valor_, 2, 5);
    factura->addWidget(rotulo(this, QStringLiteral("Serie NC/ND:")), 3, 0);
    factura->addWidget(SerieNC_, 3, 1, 1, 3);
    factura->addWidget(rotulo(this, QStringLiteral("Numero Int:")), 3, 4);
    factura->addWidget(IdNC_, 3, 5);
    factura->setColumnStretch(3, 1);

    auto* total = new QHBoxLayout;
    total->addWidget(ayuda, 1);
    total->addWidget(rotulo(this, QStringLiteral("Total NC/ND:")));
    total->addWidget(TotalNC_);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(cImprimir);
    botones->addWidget(cReImp);
    botones->addWidget(cSalida);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(factura);
    layout->addWidget(lvData_->vista(), 1);
    layout->addLayout(total);
    layout->addLayout(botones);
    resize(760, 480);

    connect(Serie_, &QComboBox::activated, this, [this] { ui::setTag(Serie_, Funciones::CodigoCombo(Serie_)); });
    connect(SerieNC_, &QComboBox::activated, this, [this] { ui::setTag(SerieNC_, Funciones::CodigoCombo(SerieNC_)); });
    // Leaving the box checks the invoice, as Enter does; a number Enter just checked is not checked again.
    connect(Numero_, &QLineEdit::editingFinished, this, [this] {
        if (Numero_->text() != numeroRevisado_) RevisarFactura(true);
    });
    connect(cImprimir, &QPushButton::clicked, this, &frmMov_NotasCreditoCon::Imprimir);
    connect(cReImp, &QPushButton::clicked, this, &frmMov_NotasCreditoCon::ReImprimir);
    connect(cSalida, &QPushButton::clicked, this, &QWidget::close);
}

void frmMov_NotasCreditoCon::alAbrir()
{
    Funciones::LlenarCombo(Serie_, QStringLiteral("Descripcion"), QStringLiteral("Serie"), SentenciaSeries());
    ui::setTag(Serie_, QString());
    monedaNC_.clear();
}

void frmMov_NotasCreditoCon::alReactivar()
{
    // Back from the line dialog (or any other window): the note's lines as the server keeps them.
    GetNCRDet();
}

bool frmMov_NotasCreditoCon::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Numero_ && event->type() == QEvent::KeyPress && esEnter(static_cast<QKeyEvent*>(event))) {
        RevisarFactura(true);
        return true;
    }
    if (lvData_ && watched == lvData_->vista() && event->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(event);
        if (k->key() == Qt::Key_Insert) {
            AgregarLinea();
            return true;
        }
        if (k->key() == Qt::Key_Delete) {
            EliminarLinea();
            return true;
        }
        if (esEnter(k)) {
            ModificarLinea();
            return true;
        }
    }
    return ui::Ventana::eventFilter(watched, event);
}

int frmMov_NotasCreditoCon::idNota() const
{
    return IdNota(IdNC_->text());
}

bool frmMov_NotasCreditoCon::RevisarFactura(bool alSalir)
{
    facturaValida_ = false;
    numeroRevisado_ = Numero_->text();
    if (ui::tag(Serie_).isEmpty()) {
        Funciones::MostrarError(QStringLiteral("Debe Seleccionar una Serie"));
        if (alSalir) Numero_->setFocus();
        return false;
    }
    CargarFactura();
    return facturaValida_;
}

bool frmMov_NotasCreditoCon::CargarFactura()
{
    const std::optional<Factura> f = LeerFactura(shell::Llamadas::Reales(), ui::tag(Serie_), Numero_->text());
    if (!f) return false;
    tNombre_->setText(f->nombre);
    Fecha_->setText(print::format(f->fecha, QStringLiteral("dd-MMM-yyyy")));
    const QString moneda = f->idMoneda;
    ui::setTag(IdMoneda_, moneda);
    Moneda_->setText(f->moneda);
    Valor_->setText(Monto(f->total));
    // Another currency offers other transactions, and drops the one chosen.
    if (moneda != monedaNC_) {
        Funciones::LlenarCombo(SerieNC_, QStringLiteral("Descripcion"), QStringLiteral("Codigo"), SentenciaTransacciones(moneda));
        ui::setTag(SerieNC_, QString());
        monedaNC_ = moneda;
    }
    facturaValida_ = true;
    return true;
}

bool frmMov_NotasCreditoCon::AsignarNumeroNota()
{
    const std::optional<int> id = NumeroNota(shell::Llamadas::Reales(), Sesion::gIdUsuario);
    if (!id) return false;
    IdNC_->setText(QString::number(*id));
    return true;
}

void frmMov_NotasCreditoCon::GetNCRDet()
{
    TotalNC_->setText(QStringLiteral("0.00"));
    lvData_->mostrar({});
    const int id = idNota();
    if (id == 0) return;
    std::optional<std::vector<Linea>> filas = ListarLineas(shell::Llamadas::Reales(), id);
    if (!filas) return;
    TotalNC_->setText(Monto(Total(*filas)));
    lvData_->mostrar(std::move(*filas));
}

void frmMov_NotasCreditoCon::AgregarLinea()
{
    if (emitida_) return;
    if (!RevisarFactura(false)) return;
    if (IdNC_->text() == kAutomatico && !AsignarNumeroNota()) return;
    frmMov_NotasCreditoDet1::Abrir(this, {.nueva = true, .idNota = idNota()});
}

void frmMov_NotasCreditoCon::ModificarLinea()
{
    if (emitida_) return;
    const Linea* l = lvData_->elegida();
    if (!l) return;
    frmMov_NotasCreditoDet1::Abrir(this, {.nueva = false,
                                          .idNota = idNota(),
                                          .idTabla = l->idTabla,
                                          .cantidad = Monto(l->cantidad),
                                          .descripcion = l->descripcion,
                                          .valor = Monto(l->valor)});
}

void frmMov_NotasCreditoCon::EliminarLinea()
{
    if (emitida_) return;
    const Linea* l = lvData_->elegida();
    if (!l) return;
    if (QuitarLinea(shell::Llamadas::Reales(), l->idTabla)) GetNCRDet();
}

void frmMov_NotasCreditoCon::Imprimir()
{
    if (!RevisarFactura(false)) return;
    const Emision e = EmitirNota(shell::Llamadas::Reales(), ui::tag(Serie_), Numero_->text(), ui::tag(SerieNC_), idNota(), TotalNC_->text(),
                                 Sesion::gIdUsuario);
    if (!e.emitida) return;
    emitida_ = true;
    if (e.limpiar) LimpiarNota();
}

void frmMov_NotasCreditoCon::LimpiarNota()
{
    IdNC_->setText(kAutomatico);
    monedaNC_.clear();
    ui::setTag(IdMoneda_, QString());
    tNombre_->clear();
    Fecha_->clear();
    Moneda_->clear();
    Valor_->clear();
    Funciones::PrepararCombo(SerieNC_);
    ui::setTag(SerieNC_, QString());
    lvData_->mostrar({});
    TotalNC_->setText(QStringLiteral("0.00"));
    emitida_ = false;
    facturaValida_ = false;
    numeroRevisado_.clear();
    Numero_->clear();
    Numero_->setFocus();
}

void frmMov_NotasCreditoCon::ReImprimir()
{
    shell::Llamadas& db = shell::Llamadas::Reales();
    if (ReimpresionElectronica(db)) {
        frmMov_NotasCreditoRI::Abrir(this, {});
        return;
    }
    // The older scheme's regeneration is a developers' aid, for the developer logins of the settings.
    if (!Sesion::EsDesarrollador()) return;
    RegenerarNota(db);
}

frmMov_NotasCreditoDet1* frmMov_NotasCreditoDet1::Abrir(QWidget* origen, const Apertura& apertura)
{
    auto* w = new frmMov_NotasCreditoDet1(apertura);
    if (origen) w->move(origen->geometry().center() - QPoint(w->width() / 2, w->height() / 2));
    ui::abrirHija(origen, w);
    return w;
}

frmMov_NotasCreditoDet1::frmMov_NotasCreditoDet1(const Apertura& a) : apertura_(a)
{
    setObjectName(QStringLiteral("frmMov_NotasCreditoDet1"));
    setWindowTitle(QStringLiteral("Detalle de Linea de Nota de Credito"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_DeleteOnClose);
    setTag(a.nueva ? QString() : QString::number(a.idTabla));

    auto caja = [this](const char* nombre, int largo) {
        auto* c = ui::control<QLineEdit>(this, nombre);
        c->setMaxLength(largo);
        ui::SeleccionarAlEntrar(c);
        c->installEventFilter(this);
        return c;
    };
    Cantidad_ = caja("Cantidad", 20);
    Cantidad_->setAlignment(Qt::AlignRight);
    Cantidad_->setReadOnly(true);
    Descripcion_ = caja("Descripcion", 100);
    Valor_ = caja("Valor", 20);
    Valor_->setAlignment(Qt::AlignRight);
    ui::FiltrarNumero(Valor_);
    // A new line is always one; a changed line keeps its listed quantity.
    Cantidad_->setText(a.nueva ? QStringLiteral("1") : a.cantidad);
    if (!a.nueva) {
        Descripcion_->setText(a.descripcion);
        Valor_->setText(a.valor);
    }

    auto* g = new QGridLayout(this);
    g->addWidget(rotulo(this, QStringLiteral("Cantidad:")), 0, 0);
    g->addWidget(Cantidad_, 0, 1);
    g->addWidget(rotulo(this, QStringLiteral("Descripcion:")), 1, 0);
    g->addWidget(Descripcion_, 1, 1, 1, 3);
    g->addWidget(rotulo(this, QStringLiteral("Valor:")), 2, 0);
    g->addWidget(Valor_, 2, 1);
    g->setColumnMinimumWidth(1, 110);
    g->setColumnStretch(3, 1);
    setFixedSize(QSize(520, 120));
    QTimer::singleShot(0, this, [this] { (apertura_.nueva ? Descripcion_ : Valor_)->setFocus(); });
}

bool frmMov_NotasCreditoDet1::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress) return ui::Ventana::eventFilter(watched, event);
    const auto* k = static_cast<QKeyEvent*>(event);
    const bool enter = esEnter(k), esc = k->key() == Qt::Key_Escape;
    if (!enter && !esc) return false;
    if (watched == Cantidad_) {
        if (esc) close();
        else Descripcion_->setFocus();
        return true;
    }
    if (watched == Descripcion_) {
        (enter ? Valor_ : Cantidad_)->setFocus();
        return true;
    }
    if (watched == Valor_) {
        if (enter) GrabarLinea();
        else Descripcion_->setFocus();
        return true;
    }
    return false;
}

void frmMov_NotasCreditoDet1::GrabarLinea()
{
    switch (frmMov_NotasCreditoConLogica::GrabarLinea(shell::Llamadas::Reales(), apertura_.nueva, apertura_.idNota, apertura_.idTabla,
                                                      Cantidad_->text(), Descripcion_->text(), Valor_->text())) {
    case LineaGrabada::RevisarDescripcion: Descripcion_->setFocus(); return;
    case LineaGrabada::Rechazada: return;
    case LineaGrabada::Grabada: close(); return;
    }
}

frmMov_NotasCreditoRI* frmMov_NotasCreditoRI::Abrir(QWidget* origen, const Apertura& apertura)
{
    auto* w = new frmMov_NotasCreditoRI(apertura);
    ui::abrirHija(origen, w);
    return w;
}

frmMov_NotasCreditoRI::frmMov_NotasCreditoRI(const Apertura&)
{
    setObjectName(QStringLiteral("frmMov_NotasCreditoRI"));
    setWindowTitle(QStringLiteral("Re impresion de documentos"));
    setAttribute(Qt::WA_DeleteOnClose);
    CCTran_ = ui::control<QComboBox>(this, "CCTran");
    CCTran_->setMinimumWidth(280);
    Numero_ = ui::control<QLineEdit>(this, "Numero");
    Numero_->setMaxLength(10);
    ui::FiltrarSoloDigitos(Numero_);
    ui::SeleccionarAlEntrar(Numero_);
    auto* cImprimir = boton(this, "cImprimir", QStringLiteral("Imprimir"));
    auto* cSalida = boton(this, "cSalida", QStringLiteral("Salida"));

    auto* g = new QGridLayout;
    g->addWidget(rotulo(this, QStringLiteral("Transaccion:")), 0, 0);
    g->addWidget(CCTran_, 0, 1);
    g->addWidget(rotulo(this, QString::fromUtf8("Número:")), 1, 0);
    g->addWidget(Numero_, 1, 1);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(cImprimir);
    botones->addWidget(cSalida);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(g);
    layout->addStretch();
    layout->addLayout(botones);
    setFixedSize(QSize(440, 140));
    ui::EnterAvanza(this);

    connect(CCTran_, &QComboBox::activated, this, [this] { ui::setTag(CCTran_, Funciones::CodigoCombo(CCTran_)); });
    connect(cImprimir, &QPushButton::clicked, this, &frmMov_NotasCreditoRI::Imprimir);
    connect(cSalida, &QPushButton::clicked, this, &QWidget::close);
}

void frmMov_NotasCreditoRI::alAbrir()
{
    Funciones::LlenarCombo(CCTran_, QStringLiteral("DESCRIPCION"), QStringLiteral("CODIGO"), SentenciaTransaccionesReimpresion());
    ui::setTag(CCTran_, QString());
}

void frmMov_NotasCreditoRI::Imprimir()
{
    ReimprimirNota(shell::Llamadas::Reales(), ui::tag(CCTran_), Numero_->text());
}
