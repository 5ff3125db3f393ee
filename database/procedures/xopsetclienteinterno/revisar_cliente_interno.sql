-- The rules an internal customer's values keep: the first broken, or NULL.
CREATE OR REPLACE FUNCTION revisar_cliente_interno(p_idcliente text, p_margen numeric, p_estado text, p_sololista integer)
RETURNS text LANGUAGE plpgsql STABLE AS $$
BEGIN
    IF coalesce(p_idcliente, '') = '' THEN RETURN 'DEBE SELECCIONAR UN CLIENTE'; END IF;
    IF NOT EXISTS (SELECT 1 FROM clientes WHERE idcliente = p_idcliente) THEN RETURN 'EL CLIENTE NO EXISTE'; END IF;
    IF p_margen IS NULL OR p_margen < 0 OR p_margen >= 100 THEN RETURN 'EL MARGEN DEBE ESTAR ENTRE 0 Y 100'; END IF;
    IF coalesce(p_estado, '') NOT IN ('A', 'I') THEN RETURN 'EL ESTADO DEBE SER A O I'; END IF;
    IF coalesce(p_sololista, -1) NOT IN (0, 1) THEN RETURN 'LA SELECCION DE PRODUCTOS DEBE SER 0 O 1'; END IF;
    RETURN NULL;
END $$;
