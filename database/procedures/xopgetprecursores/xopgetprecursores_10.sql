-- A customer's precursor documents, oldest first.
CREATE OR REPLACE FUNCTION xopgetprecursores_10(p_idcliente text)
RETURNS TABLE ("IdDocumento" integer, "Descripcion" text, "Vence" date)
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_usuario text := sesion_usuario();
BEGIN
    PERFORM precursores_cliente(v_usuario, p_idcliente, false);
    RETURN QUERY
    SELECT d.iddocumento, d.descripcion::text, d.vence
    FROM clientes_precursores_documentos d WHERE d.idcliente = p_idcliente
    ORDER BY d.iddocumento;
END $$;
