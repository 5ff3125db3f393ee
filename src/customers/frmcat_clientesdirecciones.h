#pragma once
#include "customers/frmcat_clientesdirecciones_logica.h"
#include "ui/ventanadatos.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

// "Direccion": one address of a customer (the customer's code is its Tag). "P" is the customer's
// principal address, read and stored by the customer's code; once stored, its two lines joined go to
// direccionGrabada, for the customer window's address box. "E" is a delivery address: a new one
// (nueva) or the one numbered idDireccion. A refusal of the server is shown and the window stays with
// what the user typed.
class frmCat_ClientesDirecciones : public ui::VentanaDatos {
    Q_OBJECT
public:
    struct Apertura {
        QString idCliente;
        QString tipo = QStringLiteral("E");
        bool nueva = false;
        QString idDireccion;
    };
    static frmCat_ClientesDirecciones* Abrir(QWidget* origen, const Apertura& apertura);
    explicit frmCat_ClientesDirecciones(const Apertura& apertura);

    frmCat_ClientesDireccionesLogica::Direccion valores() const;

public slots:
    void Grabar();

signals:
    void direccionGrabada(const QString& direccion);

protected:
    void alAbrir() override;
    void alGrabar() override { Grabar(); }

private:
    void construir();
    void cargar();
    void llenarEstados();
    void llenarCiudades();
    void paisElegido();
    void estadoElegido();
    void ciudadElegida();

    QString tipo_;
    bool nueva_;
    QString idDireccion_;

    QLineEdit* Linea1_ = nullptr;
    QLineEdit* Linea2_ = nullptr;
    QComboBox* IdPais_ = nullptr;
    QComboBox* IdEstado_ = nullptr;
    QComboBox* IdCiudad_ = nullptr;
    QLineEdit* CP_ = nullptr;
    QRadioButton* opActiva_ = nullptr;
    QRadioButton* opInactiva_ = nullptr;
    ui::Auditoria* auditoria_ = nullptr;
};
