-- A commission rate's checks, as the add and the change share them: '' when it may be stored.
CREATE OR REPLACE FUNCTION revisar_comision(p_desde timestamp, p_hasta timestamp, p_idvendedor text, p_comision numeric,
                                            p_idcliente text) RETURNS text
LANGUAGE plpgsql STABLE AS $$
BEGIN
    IF NOT EXISTS (SELECT 1 FROM vendedores WHERE idvendedor = p_idvendedor) THEN
        RETURN 'EL VENDEDOR NO EXISTE';
    END IF;
    IF p_comision IS NULL OR p_comision <= 0 THEN
        RETURN 'La Comision debe ser Mayor a CERO';
    END IF;
    IF p_comision > 100 THEN
        RETURN 'LA COMISION NO PUEDE PASAR DE 100';
    END IF;
    IF p_desde IS NULL OR p_hasta IS NULL OR p_hasta::date < p_desde::date THEN
        RETURN 'LA FECHA FINAL DEBE SER IGUAL O POSTERIOR A LA INICIAL';
    END IF;
    IF coalesce(p_idcliente, '') <> '' AND NOT EXISTS (SELECT 1 FROM clientes WHERE idcliente = p_idcliente) THEN
        RETURN 'EL CLIENTE NO EXISTE';
    END IF;
    RETURN '';
END $$;
