#pragma once
#include <QPointer>
#include <QWidget>

class QLabel;
namespace ui {
class Grilla;
}

// The small help panel of the article queries: the keys they serve, as fixed lines. It only shows text.
class frmCon_ArtInfo : public QWidget {
    Q_OBJECT
public:
    // `instalacion` decides whether the "[F5]" line shows.
    explicit frmCon_ArtInfo(int instalacion, QWidget* parent = nullptr);
};

// The stock part of an article query: the grid "vsData" (warehouse, batch, dates, reserved and available
// right-aligned, customs papers) ...
ui::Grilla* GrillaExistencias(QWidget* vista);
// ... and over it the bold captions "EXISTENCIA" (Label1) and "TRANSITO:" (Label2) and the transit amount
// "lTransito", "0.00" until read, with its tip.
struct RotulosExistencias {
    QLabel* existencia;
    QLabel* transito;
    QLabel* monto;
};
RotulosExistencias CrearRotulosExistencias(QWidget* vista);

// The reservations of a presentation ("Integracion de Reservas", the orders' window) as a child of the
// article query `consulta`; opened by its name until that window has a typed opening.
void AbrirReservas(QWidget* consulta, const QString& idPresentacion, const QString& producto);

// The "Opciones Disponibles" link of an article query and its help panel: the panel shows under the
// link's right edge when the pointer enters the link, and hides again when the query asks. The panel
// is a child of the query and goes with this helper.
class AyudaArticulos : public QObject {
    Q_OBJECT
public:
    // Makes the link (`lblOpciones`) in `vista`, for the query to place.
    explicit AyudaArticulos(QWidget* vista);
    ~AyudaArticulos() override;

    QLabel* enlace() const { return enlace_; }
    frmCon_ArtInfo* panel() const { return panel_; }
    void Mostrar();
    // Hides a visible panel and makes the query the active window again.
    void Ocultar();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    QWidget* vista_;
    QLabel* enlace_;
    QPointer<frmCon_ArtInfo> panel_;
};
